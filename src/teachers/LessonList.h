// A live lesson on a teacher's page: the teacher's head, the lesson's name, rating and teacher, the free seats and the
// start, and at the right its price or its state. It forgives a loose tap, greys its texts once opened, and keeps the
// status with which the lesson was first shown until the page builds its list again.
#pragma once

#include "lessons/Timetable.h"
#include "widgets/BaseText.h"
#include "widgets/HeadPicture.h"
#include "widgets/ListRow.h"
#include "widgets/RecordMemo.h"
#include "widgets/StarBox.h"

class LessonList final : public ListRow {
public:
    using Memo = RecordMemo<Timetable::Status>;

    // The rows of one list share `shown`.
    explicit LessonList(std::shared_ptr<Memo> shown);

private:
    void showList() override;
    void loadPictures() override { _head->fetch(); }
    void buildTeacherLine();
    void buildFactsLine();

    std::shared_ptr<Memo> _shown;
    Ref<HeadPicture> _head;
    Ref<BaseText> _name;
    Ref<StarBox> _stars;
    Ref<BaseText> _teacher;
    Ref<BaseText> _seats;
    Ref<Node> _timeIcon;
    Ref<BaseText> _time;
    Ref<BaseText> _status;
};
