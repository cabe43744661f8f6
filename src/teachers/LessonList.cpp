/*
 * Lays out one live lesson as a head picture, a name, a teacher line, a line of facts and a
 * status, and fills them from `_data`. The constructor fixes whatever does not depend on the
 * lesson, and `showList` sets the rest each time it runs. The status comes through the memo shared
 * by the list's rows, so it outlives the single row that first worked it out.
 */
#include "teachers/LessonList.h"

#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"

using namespace StyleConfig;

namespace {

constexpr QSizeF kSize(1078, 250);
constexpr qreal kTextX = 234;
constexpr qreal kNameY = 42;
constexpr qreal kNameWidth = 0.65 * kSize.width();
constexpr qreal kTeacherGap = 24;
constexpr qreal kTeacherWidth = 0.7 * kSize.width();
// The facts end 42 units above the lower edge, at 250 - 42 = 208, as the name begins 42 below the
// upper one.
constexpr qreal kFactsBottom = kSize.height() - 42;
constexpr qreal kSeatsGap = 5;
constexpr qreal kTimeIconGap = 18;
constexpr qreal kTimeGap = 15;
constexpr qreal kTimeWidth = 300;
constexpr qreal kStatusWidth = 160;
constexpr qreal kStatusRight = 50;

// The parts of a line stay together under the counter-scaling.
Ref<Node> addLine(Node &row) {
    return Comm::keepAspect(row.addAt({kTextX, 0}), Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

LessonList::LessonList(std::shared_ptr<Memo> shown)
    : ListRow(kSize, Separator::Top), _shown(std::move(shown)),
      _head(add<HeadPicture>(HeadPictureOptions{.fetchesAtOnce = false, .listensAtOnce = false})),
      _name(addAt<BaseText>({kTextX, kNameY}, " ", kNameWidth, F3, C2, Align::Left, TextOptions{.bold = true})),
      _status(
          addAt<BaseText>({kSize.width() - kStatusRight - kStatusWidth, 0}, " ", kStatusWidth, F4, C1, Align::Center)) {
    setChildrenTakeInput(false);
    // A finger that moves while the list stands still, as under the folding header, is no tap either.
    setTapLimits({.countsFinger = true});
    _head->centreIn({0, 0, kTextX, kSize.height()});
    _status->centreY(kSize.height());
    buildTeacherLine();
    buildFactsLine();
}

void LessonList::buildTeacherLine() {
    const auto line = addLine(*this);
    _stars = line->add<StarBox>();
    _teacher = line->addAt<BaseText>({_stars->right() + kTeacherGap, 0}, " ", kTeacherWidth, F4, C3, Align::Left,
                                     TextOptions{.ellipsis = true});
    _teacher->centreY(_stars->height());
    line->centreY(kSize.height());
}

// The time and its icon get no final x here, because they follow the seats text, whose width is
// known only in `showList`.
void LessonList::buildFactsLine() {
    const auto line = addLine(*this);
    const auto seatsIcon = line->addChild(BaseBitMap::getBitMap("/res/global/ic_man_s.png"));
    _seats = line->addAt<BaseText>({seatsIcon->right() + kSeatsGap, 0}, " ", BaseText::kFit, F5, C3);
    _timeIcon = line->addChild(BaseBitMap::getBitMap("/res/global/ic_time_s.png"));
    _time = line->addAt<BaseText>({0, 0}, " ", kTimeWidth, F5, C3, Align::Left, TextOptions{.ellipsis = true});
    // Both icons stand on the lower edge of the seats text: beside a text 40 high, an icon of 30
    // gets y 10.
    for (const auto &part : std::initializer_list<Ref<Node>>{seatsIcon, _timeIcon})
        part->setY(_seats->height() - part->height());
    line->setY(kFactsBottom - _seats->height());
}

void LessonList::showList() {
    const LessonRecord lesson(_data);
    _head->setAccount(lesson.teacherAccount(), lesson.teacherSex());
    _name->setText(firstLineOf(lesson.name(), _name->format(), kNameWidth, 2));
    _stars->changeStarNum(lesson.stars());
    _teacher->setText(lesson.teacherLabel(LessonRecord::NoName::Missing));
    _seats->setText(lesson.seatText());
    // The order matters: the seats text is set first, then the icon is placed by its right edge,
    // then the time by the icon's. With a text that ends at 100, the icon starts at 118.
    _timeIcon->setX(_seats->right() + kTimeIconGap);
    _time->setX(_timeIcon->right() + kTimeGap);
    _time->setText(Comm::timeToStr(lesson.startTime(), Comm::TimeForm::DayTime));
    // The colours are set for unread lessons too, so that a row which showed a read lesson before
    // does not stay grey.
    for (const auto &[label, color] : {std::pair{_name, C2}, {_teacher, C3}, {_seats, C3}, {_time, C3}})
        label->setColor(lesson.isRead() ? C4 : color);

    // `statusOf` is asked only for a lesson that the memo does not hold, so a status that changes
    // with time stays as first shown until the memo is cleared.
    const auto &status = _shown->of(_data, [&] { return Timetable::statusOf(lesson); });
    _status->setText(status.text);
    _status->setColor(status.isOffer ? C1 : C10);
}
