// The sample student's way into a live class, with its teacher at the test's hand.
#pragma once

#include "classroom/Whiteboard.h"
#include "standin/classroom/Classroom.h"
#include "support/Journey.h"

namespace InClass {

// Makes the sample class one without answering, with its teacher on the first page.
standin::Classroom &prepareLecture(standin::Service &service);
// Logs in and opens the classes tab; `enter` goes on into the class.
void openTab(StudentDriver &app);
void enter(StudentDriver &app);
// Calls the classroom's hidden top bar, and taps one of its buttons.
void tapInTopBar(StudentDriver &app, const QString &name);

// The board of the classroom that is open.
[[nodiscard]] Whiteboard &board();

} // namespace InClass
