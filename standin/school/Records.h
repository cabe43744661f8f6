// The school's things as the replies of several features write them. A route adds to a record what only it sends.
#pragma once

#include "platform/data/Value.h"
#include "standin/school/School.h"

namespace standin {

// "2026-03-09 18:30:00", in local time.
[[nodiscard]] QString dateTimeText(double ms);
// {time: ms}
[[nodiscard]] Value timeRecord(double ms);

// A live lesson of the timetable: times are numbers, and `appointSize` counts the free seats.
[[nodiscard]] Value lessonRecord(School &school, const Lesson &lesson);
// A live lesson among a student's booked or past ones: times are records, and `appointSize` counts the taken seats.
[[nodiscard]] Value bookedLessonRecord(School &school, const Lesson &lesson, const Student &student);
// For lists and the detail alike. The student is null for a guest.
[[nodiscard]] Value demandRecord(School &school, const DemandLesson &lesson, const Student *student);
// For lists and the teacher's page, which adds the lessons.
[[nodiscard]] Value teacherRecord(const School &school, const Teacher &teacher);

// The `data` of "get_paper_info".
[[nodiscard]] Value paperRecord(const Paper &paper);
// The `jsonData` of PDU 1207, which carries the clips and numbers the question types in its own way.
[[nodiscard]] Value legacyPaperRecord(const Paper &paper, const Submission &submission = {});
// [{questionId, answer}], in the paper's order.
[[nodiscard]] Value answerRecords(const Paper &paper, const Submission &submission);

} // namespace standin
