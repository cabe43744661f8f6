/*
 * Builds a timetable row once and fills it as often as needed. The constructor lays out three
 * lines and a badge with blank labels; showList() then sets them from _data and moves the parts
 * whose place depends on what stands before them. The head picture is fetched only by
 * loadPictures(), and the badge asks the virtual status(), so a subclass can give the row another
 * state.
 */
#include "lessons/FastLessonList.h"

#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "core/base/qorin.h"

using namespace StyleConfig;

namespace {

constexpr QSizeF kSize(qorin::AppWidth, FastLessonList::kHeight);
constexpr qreal kTextX = 234;
constexpr qreal kNameWidth = kSize.width() * 0.65;
constexpr qreal kLineHeight = 56;
constexpr qreal kNameY = 40; // the name's label, 52 high in its line, stands 42 from the top
// (250 - 56) / 2 = 97, which centres the teacher's line in the row.
constexpr qreal kTeacherY = (kSize.height() - kLineHeight) / 2;
constexpr qreal kFactsY = 160;
constexpr qreal kStarsGap = 24; // between the stars and the teacher's name
constexpr qreal kTeacherWidth = 380;
constexpr qreal kIconGap = 5;
constexpr qreal kSeatsGap = 18;    // between the seats and the clock
constexpr qreal kTimeIconGap = 15; // between the clock and the start
constexpr qreal kFactWidth = 300;

constexpr qreal kBadgeRight = kSize.width() - 32;
constexpr QRectF kBadge(0, 0, 160, 64);
constexpr int kNameDropped = 2; // characters that make room for "..."

// The parts of a line stay together under the counter-scaling.
Ref<Node> addLine(Node &row, qreal y) {
    return Comm::keepAspect(row.addAt({kTextX, y}), Qt::AlignLeft | Qt::AlignVCenter);
}

Ref<BaseText> addLabel(Node &line, qreal x, qreal width, int size, const TextOptions &options = {.ellipsis = true}) {
    auto label = line.addAt<BaseText>({x, 0}, " ", width, size, C3, Align::Left, options);
    label->centreY(kLineHeight);
    return label;
}

Ref<Node> addIcon(Node &line, const QString &path) {
    auto icon = line.addChild(BaseBitMap::getBitMap(path));
    icon->centreY(kLineHeight);
    return icon;
}

} // namespace

FastLessonList::FastLessonList(Separator separator)
    : ListRow(kSize, separator), _head(add<HeadPicture>(HeadPictureOptions{.fetchesAtOnce = false})) {
    setChildrenTakeInput(false);
    _head->centreIn({0, 0, kTextX, kSize.height()});
    _name = addLabel(*addLine(*this, kNameY), 0, kNameWidth, F3, {.bold = true});

    const auto teacherLine = addLine(*this, kTeacherY);
    _stars = teacherLine->add<StarBox>();
    _stars->centreY(kLineHeight);
    _teacher = addLabel(*teacherLine, 0, kTeacherWidth, F4);

    const auto facts = addLine(*this, kFactsY);
    _seats = addLabel(*facts, addIcon(*facts, "/res/global/ic_man_s.png")->right() + kIconGap, kFactWidth, F5);
    _timeIcon = addIcon(*facts, "/res/global/ic_time_s.png");
    _time = addLabel(*facts, 0, kFactWidth, F5);

    _badge = Comm::keepAspect(add(), Qt::AlignRight | Qt::AlignVCenter);
    _badge->setPos(kBadgeRight - kBadge.width(), (kSize.height() - kBadge.height()) / 2);
    _status = _badge->add<BaseText>(" ", kBadge.width(), F4, C1, Align::Center);
    _status->centreY(kBadge.height());
}

void FastLessonList::showList() {
    const LessonRecord lesson(_data);
    _head->setAccount(lesson.teacherAccount(), lesson.teacherSex());
    _name->setText(lesson.shortName(_name->format(), _name->boxSize().width(), kNameDropped));
    // Set in both cases, because a row that is filled again still has the colour of its former
    // lesson.
    _name->setColor(lesson.isRead() ? C4 : C2);
    _stars->changeStarNum(lesson.stars());
    _teacher->setText(lesson.teacherLabel());
    // The stars' width is read after changeStarNum(), so the name follows the stars of this
    // lesson.
    _teacher->setX(_stars->width() + kStarsGap);
    _seats->setText(lesson.seatText());
    // The facts are placed from left to right, each step using the one before: the seats' text has
    // to be set before it is measured, and the clock moved before its right edge places the start.
    // The label's box is 300 wide whatever it says, hence textWidth().
    _timeIcon->setX(_seats->x() + _seats->textWidth() + kSeatsGap);
    _time->setText(Comm::timeToStr(lesson.startTime(), Comm::TimeForm::DayTime));
    _time->setX(_timeIcon->right() + kTimeIconGap);
    showStatus(status());
}

// showList() leaves these colours alone, so a colour set here stays when the row is filled again.
void FastLessonList::setDetailColor(QRgb color) {
    for (const auto &label : {_teacher, _seats, _time})
        label->setColor(color);
}

void FastLessonList::loadPictures() {
    _head->fetch();
}

void FastLessonList::showStatus(const Timetable::Status &status) {
    _status->setText(status.text);
    _status->setColor(status.isOffer ? C1 : C10);
}
