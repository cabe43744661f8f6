// A recorded explanation whose sound and strokes tell which second they belong to, for tests and benchmarks.
#pragma once

#include "support/Journey.h"

#include "classroom/Whiteboard.h"

namespace Recordings {

// What the clip sounds like during a second; the scale starts again every 30 seconds.
[[nodiscard]] int pitchAt(int second);
// From now on every question has one clip of this length, and pen strokes spread evenly over it from second 0.
void serve(standin::Service &service, int seconds, int strokes);

// Opens the review of one of the sample student's past lessons by name, with these fields of its record changed.
void openReview(StudentRig &rig, int lessonId, standin::Members changes = {});
// The board of the screen on show.
[[nodiscard]] Whiteboard &board();

// Lets a replay with a stroke a second, which has made no sound yet, play on. Gives the seconds that then lie between
// its latest stroke and its sound.
[[nodiscard]] double driftAfter(AppDriver &app, Duration time);

} // namespace Recordings
