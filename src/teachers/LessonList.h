// A live lesson on a teacher's page. It is the timetable's row, but forgives a loose tap, greys all its texts once
// opened, and keeps the status with which it was first shown.
#pragma once

#include "lessons/FastLessonList.h"

class LessonList final : public FastLessonList {
public:
    LessonList();

    // Has the status decided anew when the lesson is next shown.
    static void forgetStatus(const Value &lesson);

private:
    void showList() override;
    [[nodiscard]] Timetable::Status status() const override;
};
