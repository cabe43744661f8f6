/*
 * Serves a made-up recording and measures how well its replay keeps time. Each second of the clip
 * has its own pitch and the strokes are spread over the same length, so the sound heard and the
 * number of strokes drawn can both be turned back into a second and compared.
 */
#include "support/Recordings.h"

#include "classroom/BookedLessons.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "platform/data/Json.h"
#include "platform/media/Audio.h"
#include "standin/school/Records.h"
#include "support/AudioTwins.h"

namespace {

Value action(int id, int type, double ms, const QString &data = {}) {
    return Value::record(
        {{"id", id}, {"actionType", type}, {"actionTime", standin::timeRecord(ms)}, {"actionData", data}});
}

// A scribble of twelve points; neighbours fill the top of the board row by row.
QString penStroke(int number) {
    // Fifty strokes fill a row, 24 apart, and the rows are 14 apart. Stroke 51 is therefore in
    // column 1 of row 1 and starts at 44, 34; its points then move right by 2 while their height
    // cycles through 0, 6 and 12.
    const auto command = Value::list({"draw", 2, 0xE5392B, 3});
    for (int point = 0; point < 12; ++point) {
        command.push(20 + number % 50 * 24 + point * 2);
        command.push(20 + number / 50 * 14 + point % 3 * 6);
    }
    command.push(0);
    return Json::text(command);
}

} // namespace

// Second 0 gives 300 Hz, second 29 gives 1750, and second 30 is back at 300. All of them stay
// within the range that dominantFrequency searches, in steps wider than its rounding to 10.
int Recordings::pitchAt(int second) {
    return 300 + second % 30 * 50;
}

void Recordings::serve(standin::Service &service, int seconds, int strokes) {
    SampleBuffer voice;
    for (int second = 0; second < seconds; ++second)
        std::ranges::copy(tone(pitchAt(second), 1s), std::back_inserter(voice));
    auto clip = standin::Reply::bytes(Audio::engine()->encodeClip(voice));
    service.get("/zizezo_rs/videoRes/", [clip](const auto &) { return clip; });

    const auto actions = Value::list({action(1, 11, 0)});
    for (int stroke = 0; stroke < strokes; ++stroke)
        actions.push(action(stroke + 2, 8, 1000.0 * seconds * stroke / strokes, penStroke(stroke)));
    service.pdu("2012", [actions](const auto &) { return standin::successData({{"list", actions}}); });
}

void Recordings::openReview(StudentRig &rig, int lessonId, standin::Members changes) {
    auto &school = rig.service.school();
    const auto sent = standin::bookedLessonRecord(school, *school.lesson(lessonId), *school.student(sample::student));
    // The record takes the way of a real reply through the app's own parser; the changes are made
    // afterwards, so they name fields of the parsed record.
    const auto record = BookedLessons::fromReply(standin::successData({{"list", Value::list({sent})}}))->front();
    for (const auto &[field, value] : changes)
        record.set(field, value);
    NavManager::HideNav();
    rig.app.push("ReviewLesson", record);
}

Whiteboard &Recordings::board() {
    for (const auto &node : ViewManager::top()->subtree()) {
        if (auto *const found = dynamic_cast<Whiteboard *>(node.get()))
            return *found;
    }
    qFatal("The screen on show has no whiteboard.");
}

double Recordings::driftAfter(AppDriver &app, Duration time) {
    // The twins must be in place before the replay opens its speaker, or there is nothing to hear.
    const AudioTwins sound;
    app.advance(time);
    // The first stroke belongs to second 0, so seven outlines mean second 6, or 600 Hz. If 500 Hz
    // is heard then, the drift is 100 / 50 = 2 seconds. Both have to lie in the same run of 30
    // seconds.
    const int drawn = int(board().strokes().outlines().size()) - 1;
    return std::abs(sound.pitch() - pitchAt(drawn)) / double(pitchAt(1) - pitchAt(0));
}
