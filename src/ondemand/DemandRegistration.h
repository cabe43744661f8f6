// Tells the service that an on-demand lesson is now the student's, after a payment or at a free lesson's first play.
// It is sent again, silently and ever more slowly, until a reply comes, and any reply counts.
//
// A registration belongs to the student who started it, not to the detail: it goes on after the detail has closed, and
// the guard against paying twice goes on with it. It is sent only while its student is logged in, with the ids and
// token of that session. When the session ends it waits, and the same student's next login sends it again; another
// student's session neither sends it nor is kept from paying by it.
#pragma once

#include "ondemand/DemandDetailRecord.h"
#include "platform/events/EventDispatcher.h"

namespace DemandRegistration {

// Follows each reply, with {lessonId, uncounted}, for every detail that shows the lesson. `uncounted` is true when the
// detail that started the registration has gone: the first detail of the lesson to hear it then sends the play count
// that follows a registration, and sets it false. With none open, the count is sent all the same.
inline constexpr auto REGISTERED = "registered";
extern EventDispatcher Dis;

// Starts the logged-in student's registration of the lesson. One that is under way goes on as it is; it takes up
// `onRegistered` only when the function that it was given has no owner left. `onRegistered` runs after REGISTERED,
// and while its owner lives each try locks input, as the detail that waits for it would.
void start(const DemandDetailRecord &lesson, const Callback<> &onRegistered);
// Sends the logged-in student's registration of the lesson again at once, if it is pausing after a failure.
void hurry(int lessonId);
// Whether the logged-in student's registration of the lesson still waits for the service: until it is answered, the
// lesson must not be paid for again.
[[nodiscard]] bool isPending(int lessonId);

// The session ends: the tries under way are given up unheard, and every registration waits for its student.
void holdBack();
// Someone has logged in: that student's registrations are sent again at once.
void resume();

} // namespace DemandRegistration
