// A row of the past-lesson list: the teacher's head, the lesson, its teacher, when it was held and what the student
// scored, and the price. A swipe that opens or closes nothing leaves a tap a tap, and a press on this row leaves
// another row's delete area open.
#pragma once

#include "widgets/BaseText.h"
#include "widgets/DeletableRow.h"
#include "widgets/HeadPicture.h"

class FastReviewLessonList final : public DeletableRow {
public:
    FastReviewLessonList();

private:
    void showList() override;
    void loadPictures() override;
    void buildStartLine();

    Ref<BaseText> _price;
    Ref<HeadPicture> _head;
    Ref<BaseText> _title;
    Ref<BaseText> _teacher;
    Ref<BaseText> _start;
};
