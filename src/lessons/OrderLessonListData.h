// The timetable that the lessons tab fetched last, so that the next visit shows it without asking again. It outlives a
// login; the end of a class sets it to none.
#pragma once

#include "platform/data/Value.h"

#include <optional>

namespace OrderLessonListData {

// Lesson records in the order shown, with the marks that the app has made on them.
void setData(std::optional<Value::Items> timetable);
[[nodiscard]] const std::optional<Value::Items> &getData();

// Where the list stood when a lesson's detail last reported back.
void setPos(double position);
[[nodiscard]] double getPos();

void cearCache();

} // namespace OrderLessonListData
