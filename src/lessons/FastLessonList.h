// A row of the timetable: the teacher's head picture, the lesson's name, rating, seats and start, and a badge with its
// price or its state.
#pragma once

#include "lessons/Timetable.h"
#include "widgets/BaseText.h"
#include "widgets/HeadPicture.h"
#include "widgets/ListRow.h"
#include "widgets/StarBox.h"

class FastLessonList : public ListRow {
public:
    static constexpr qreal kHeight = 250;

    explicit FastLessonList(Separator separator = Separator::Bottom);

protected:
    void showList() override;
    [[nodiscard]] virtual Timetable::Status status() const { return Timetable::statusOf(LessonRecord(_data)); }

    [[nodiscard]] BaseText &title() const { return *_name; }
    // Of the teacher's name, the seats and the start.
    void setDetailColor(QRgb color);

private:
    void loadPictures() override;
    void showStatus(const Timetable::Status &status);

    Ref<HeadPicture> _head;
    Ref<BaseText> _name;
    Ref<StarBox> _stars;
    Ref<BaseText> _teacher;
    Ref<BaseText> _seats;
    Ref<Node> _timeIcon;
    Ref<BaseText> _time;
    Ref<Node> _badge;
    Ref<BaseText> _status;
};
