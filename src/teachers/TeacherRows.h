// The rows of the two lists of teachers. Both show the same card: head picture, name, teaching line and rating.
#pragma once

#include "teachers/TeacherRating.h"
#include "teachers/TeacherRecord.h"
#include "widgets/DeletableRow.h"
#include "widgets/HeadPicture.h"

#include <QMap>

inline constexpr qreal kTeacherRowGap = 30;

class TeacherCard final : public Node {
public:
    struct Style {
        int nameSize;
        qreal nameY;
        qreal nameWidth;
        int lineSize;
        qreal lineWidth;
        QRgb lineColor;
    };

    explicit TeacherCard(const Style &style);

    void show(const TeacherRecord &teacher);
    [[nodiscard]] HeadPicture &head() const { return *_head; }
    // Moves the head and the texts right of where they are drawn, by their own amounts.
    void shift(qreal head, qreal texts);

private:
    QRgb _lineColor;
    Ref<HeadPicture> _head;
    Ref<BaseText> _name;
    Ref<BaseText> _line;
    Ref<TeacherRating> _rating;
};

// A row of the teachers tab.
class FastTeacherList final : public ListRow {
public:
    FastTeacherList();

private:
    void showList() override { _card->show(TeacherRecord(_data)); }
    void loadPictures() override { _card->head().fetch(); }

    Ref<TeacherCard> _card;
};

// The teachers whose rows have been on screen since the list was built. At each rest of the list every one of them
// whose picture is not cached yet is asked for, also one whose row has scrolled away or shows another teacher since.
class ShownHeads {
public:
    void add(const TeacherRecord &teacher) { _sexes.insert(teacher.account(), teacher.sex()); }
    void fetchMissing() const;
    void clear() { _sexes.clear(); }

private:
    QMap<QString, int> _sexes; // by account
};

// A row of the followed teachers: it may carry the new mark, and a swipe uncovers the button that unfollows.
class LikeTeacherList final : public DeletableRow {
public:
    explicit LikeTeacherList(std::shared_ptr<ShownHeads> shown);

private:
    void showList() override;
    void loadPictures() override { _card->head().fetch(); }
    void slid(qreal openness) override;

    std::shared_ptr<ShownHeads> _shown;
    Ref<TeacherCard> _card;
    Ref<Node> _newMark;
};
