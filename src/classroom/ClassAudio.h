// The sound of a live class as its screens see it: the student listens, speaks, or does neither, never both.
#pragma once

#include <QString>

namespace ClassAudio {

// Once, at the app's start. From then on the right to speak ends whenever the classroom link closes, since no
// withdrawal could arrive any more.
void Init();

// Each ends whatever went before. They outlive the screen that calls them.
void listen(const QString &lessonId);
void speak(const QString &lessonId);
void stop();

} // namespace ClassAudio
