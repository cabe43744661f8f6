// The rules of the timetable: its order, its booked marks, what a filter lets through, and what a row says of a lesson.
#pragma once

#include "lessons/LessonRecord.h"

namespace Timetable {

struct Filter {
    int stage = 0;   // an index into `AppConfig::GRADE_CONFIG`
    int grade = 0;   // 0: any
    int subject = 0; // 0: any
    QString search;  // part of the title, of the teacher's name or member number, or a form of address like "王老师"
};

struct Status {
    QString text;
    bool isOffer = false; // the text is a price: the lesson is still to come, and not booked

    bool operator==(const Status &) const = default;
};

// The lesson records of a reply's list, earliest first. Of two that start together the later in the list comes first.
[[nodiscard]] Value::Items sorted(const Value &list);
// Sets `hasOrderd` on each record from the student's bookings.
void markBooked(const Value::Items &lessons);
[[nodiscard]] Value::Items filtered(const Value::Items &lessons, const Filter &filter);
[[nodiscard]] Status statusOf(const LessonRecord &lesson);

} // namespace Timetable
