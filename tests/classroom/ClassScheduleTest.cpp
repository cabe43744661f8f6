/*
 * Checks how booked lessons are turned into rows under day headings. The present is fixed at 23:00
 * on 31 December 2027, so that tomorrow already lies in another month and year.
 */
#include "classroom/ClassSchedule.h"

#include "support/Loop.h"

#include <QDateTime>
#include <gmock/gmock.h>

namespace {

double at(int year, int month, int day, int hour) {
    return double(QDateTime(QDate(year, month, day), QTime(hour, 0)).toMSecsSinceEpoch());
}

QStringList rowsOf(const QList<int> &bookedIds) {
    const auto lesson = [](int id, double start) { return Value::record({{"lessonId", id}, {"startTime", start}}); };
    const Value::Items lessons{lesson(1, at(2027, 12, 31, 22)), lesson(2, at(2028, 1, 1, 0)),
                               lesson(3, at(2028, 1, 1, 23)), lesson(4, at(2028, 1, 2, 0))};
    QStringList rows;
    // An entry without a lesson is a heading. A lesson that does not open its day is marked as
    // lined.
    for (const auto &entry : ClassSchedule::byDay(lessons, bookedIds, true, at(2027, 12, 31, 23))) {
        rows << (entry.lesson ? QString::number(entry.lesson->lessonId()) + (entry.opensDay ? "" : " lined")
                                    + (entry.isRunning ? " running" : "")
                              : entry.day);
    }
    return rows;
}

TEST(ClassSchedule, BookedLessonsAreGroupedByCalendarDay) {
    // Lesson 3 starts 24 hours from now and still counts as tomorrow, while lesson 4, one hour
    // later, gets a date. Days therefore go by the calendar and not by elapsed hours.
    EXPECT_THAT(rowsOf({1, 2, 3, 4}), testing::ElementsAre("今天", "1 running", "明天", "2", "3 lined", "1月2日", "4"));
    EXPECT_THAT(rowsOf({3}), testing::ElementsAre("明天", "3"));
}

} // namespace
