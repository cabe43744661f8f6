// What a login needs of features that lie above the account. Their files in `app/wiring/` fill these in.
#pragma once

#include "platform/data/Value.h"

#include <functional>

namespace LoginHooks {

// Turns the class audio and the microphone off. It runs whenever the login screen opens.
inline std::function<void()> silenceClassroom = [] {};
// Lets go of what is held in memory for any other account than the one that has just logged in.
inline std::function<void()> forgetOtherStudents = [] {};
// Takes up again the work that waited for the account that has just logged in.
inline std::function<void()> resumeStudentsWork = [] {};
// Takes the list of the teachers whom the student follows.
inline std::function<void(const Value &teachers)> setLikedTeachers = [](const Value &) {};

} // namespace LoginHooks
