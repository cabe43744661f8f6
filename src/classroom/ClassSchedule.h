// How the classes tab arranges the booked lessons: in the service's order, with a heading wherever the day changes.
#pragma once

#include "lessons/LessonRecord.h"

#include <QList>

#include <optional>

namespace ClassSchedule {

// A day's heading, or a lesson.
struct Entry {
    QString day;
    std::optional<LessonRecord> lesson;
    bool opensDay = false;
    bool isRunning = false;
};

// "今天", "明天" or "5月3日". Both times are epoch milliseconds.
[[nodiscard]] QString getLessonDay(double startTime, double now);
// Leaves out the lessons that are not among `bookedIds`, and those without a start, whose day and hours would read as
// those of 1 January 1970. Only the service's first lesson can be running.
[[nodiscard]] std::vector<Entry> byDay(const Value::Items &lessons, const QList<int> &bookedIds, bool hasFirstStarted,
                                       double now);

} // namespace ClassSchedule
