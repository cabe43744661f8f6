// A row of the past-lesson list: the lesson, its teacher, when it was held and what the student scored.
#pragma once

#include "classroom/OwnLessonCard.h"
#include "widgets/DeletableRow.h"

class FastReviewLessonList final : public DeletableRow {
public:
    FastReviewLessonList();

private:
    void showList() override;
    void loadPictures() override;

    Ref<OwnLessonCard> _card;
};
