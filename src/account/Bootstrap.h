// Loads what the tabs need before they open, one step after another. A step that fails is sent again after the alert.
// The chain ends early with its callback's owner.
#pragma once

#include "platform/events/Owner.h"

namespace Bootstrap {

// Grades, subjects and the address tables.
void forGuest(const Callback<> &onDone);
// The same, then the followed teachers and the booked lessons.
void forStudent(const Callback<> &onDone);

} // namespace Bootstrap
