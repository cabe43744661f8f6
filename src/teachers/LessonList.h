// A live lesson on a teacher's page. It is the timetable's row, but forgives a loose tap, greys all its texts once
// opened, and keeps the status with which the lesson was first shown until the page builds its list again.
#pragma once

#include "lessons/FastLessonList.h"
#include "widgets/RecordMemo.h"

class LessonList final : public FastLessonList {
public:
    using Memo = RecordMemo<Timetable::Status>;

    // The rows of one list share `shown`.
    explicit LessonList(std::shared_ptr<Memo> shown);

private:
    void showList() override;
    [[nodiscard]] Timetable::Status status() const override;

    std::shared_ptr<Memo> _shown;
};
