// Seats that the student holds without having paid for them: the payment did not happen, and the session ended before
// the seat could be given back, or the booking that a swap had dropped taken again. Each is noted in a file of the
// account until the service has answered, so that neither the login screen nor quitting the app lets the student keep
// a seat unpaid or lose the one that the swap cost.
#pragma once

#include "platform/events/Owner.h"

namespace SeatReturns {

// `droppedId` is the booking to take again once the seat is given back, if any.
void note(int lessonId, int droppedId = 0);
void forget(int lessonId);

// Undoes every noted seat of the logged-in student, one after another; it runs before the booked lessons are read.
// `onDone` follows whatever the outcome: what cannot be undone now stays noted for the next login.
void settle(const Callback<> &onDone);

} // namespace SeatReturns
