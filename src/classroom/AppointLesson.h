// A row of the booked-lesson list. A lesson carries a new mark from its booking until its row is tapped.
#pragma once

#include "classroom/OwnLessonCard.h"
#include "widgets/ListRow.h"

class AppointLesson final : public ListRow {
public:
    AppointLesson();

    void setRead() override;

private:
    void showList() override;
    void loadPictures() override;
    void tapped() override;

    Ref<OwnLessonCard> _card;
    Ref<Node> _newMark;
};
