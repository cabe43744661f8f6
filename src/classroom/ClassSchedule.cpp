/*
 * Turns the service's lessons into rows for the classes tab, putting a heading entry before the
 * first lesson of each run of equal days. Dates are compared in the device's local time zone. The
 * order of the input is kept, so nothing is sorted here.
 */
#include "classroom/ClassSchedule.h"

#include <QDateTime>

namespace {

QDate dateOf(double time) {
    return QDateTime::fromMSecsSinceEpoch(qint64(time)).date();
}

} // namespace

QString ClassSchedule::getLessonDay(double startTime, double now) {
    const auto date = dateOf(startTime);
    // This counts calendar days, not spans of 24 hours: from 23:50 to 00:10 is 1, hence "明天". Past
    // days are negative and take the date form.
    switch (dateOf(now).daysTo(date)) {
    case 0: return "今天";
    case 1: return "明天";
    default: return date.toString("M月d日");
    }
}

std::vector<ClassSchedule::Entry> ClassSchedule::byDay(const Value::Items &lessons, const QList<int> &bookedIds,
                                                       bool hasFirstStarted, double now) {
    std::vector<Entry> entries;
    for (const auto &record : lessons) {
        const LessonRecord lesson(record);
        if (!bookedIds.contains(lesson.lessonId()) || lesson.startTime() == 0)
            continue;
        const auto day = getLessonDay(lesson.startTime(), now);
        // Only the last entry is compared, so a day that returns after another one gets a second
        // heading.
        const bool opensDay = entries.empty() || entries.back().day != day;
        if (opensDay)
            entries.push_back({.day = day});
        // The address tells whether this is the first lesson of the input, not of the result. If
        // that first lesson was left out, no entry is running.
        entries.push_back({day, lesson, opensDay, hasFirstStarted && &record == &lessons.front()});
    }
    return entries;
}
