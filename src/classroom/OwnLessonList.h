// What the lists of booked and of past lessons have in common: their search, and what they show without rows.
#pragma once

#include "lessons/LessonRecord.h"
#include "widgets/EmptyPanel.h"

namespace OwnLessonList {

// Whether the teacher's name or member code, or the lesson's name, contains the text. Case counts.
[[nodiscard]] bool matches(const LessonRecord &lesson, const QString &text);

// Its button leads to the lessons tab. With `hasLessons` it says that none fits, else that there are none.
[[nodiscard]] EmptyOptions emptyPanel(bool hasLessons, const QString &buttonKey);

} // namespace OwnLessonList
