// What every screen around a live class asks of the service, from the answering screen to the tabs that end a class.
#pragma once

#include "core/net/HttpManager.h"
#include "exams/ClassRecord.h"

namespace LiveClass {

// The wiring of the classroom and of the lessons tab hands these over.
inline std::function<void()> stopAudio = [] {};       // the class audio and the microphone
inline std::function<void()> forgetTimetable = [] {}; // so that the lessons tab asks for it again

// Asks for the student's current or next class, again after each failure that the student confirms.
void requestStatus(const Callback<const std::optional<ClassRecord> &> &onStatus, Duration waitTime = {});
// Asks on the classroom link for the page that is being explained; a "5311" frame answers.
void requestLessonInfo(const ClassRecord &record);

// With the tab bar. That tab leaves the class.
void openClassesTab();
// Stops the audio and the microphone, and closes the classroom link.
void hangUp();
// The tabs silence the class as soon as they leave it; the class entry lets it play on until the service has answered.
enum class Silence { AtOnce, AtReply };
// Leaves the class that `ClassData` holds: frees the paper and tells the service, and on its reply hangs up and forgets
// the record. Without a class it only hangs up, and `onLeft` runs at once. `onFailed` follows the network alert.
void leave(const Callback<> &onLeft = {}, const Callback<> &onFailed = {}, Silence silence = Silence::AtOnce);

// Sends the answer of a rating alert. `onFailed` follows the network alert.
void sendRating(const Value &rating, const Callback<> &onSent, const Callback<> &onFailed = {});
// After a lesson's end: the classes tab, and a fresh timetable.
void finishLesson();
// Asks for the lesson's rating at its end, and after a rating finishes the lesson. It ends with the screen.
void askForRating(Owner *screen, const ClassRecord &record, const Callback<> &onDeclined = {});

} // namespace LiveClass
