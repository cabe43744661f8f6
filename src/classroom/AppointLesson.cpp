/*
 * Shows one booked lesson as a list row: the card, a new mark on the teacher's head, and either
 * the price or the running label. What must outlast a single showing is kept in `Looks`, which the
 * rows share and which is keyed by the record's identity. A tap goes through `setRead`, which
 * updates the shared data first and then has `showList` draw the row again from it.
 */
#include "classroom/AppointLesson.h"

#include "core/base/BaseBitMap.h"
#include "core/base/ClientDataManager.h"
#include "core/base/Comm.h"
#include "core/base/qorin.h"

using namespace StyleConfig;

namespace {

constexpr qreal kMarkInset = 4; // of its centre, from the head's upper right corner
constexpr TapLimits kTapLimits{.sidewaysPixels = qorin::AppWidth, .scrollUnits = 50};
// Both status labels start here, 171 short of the card's right edge. They are centred in boxes of
// 160 and 140, so their middles lie 10 apart.
constexpr qreal kStatusX = OwnLessonCard::kSize.width() - 171;
constexpr qreal kRunningWidth = 160;
constexpr qreal kPriceWidth = 140;
constexpr int kPriceSize = 28;
constexpr int kCutCharacters = 2;

QString orElse(const QString &text, const QString &fallback) {
    return text.isEmpty() ? fallback : text;
}

} // namespace

// `isRunningNow` counts only at the first call for a record; later calls find the stored look and
// ignore the argument. The reference survives the adding of other records, but not `clear`.
AppointLesson::Looks::Look &AppointLesson::Looks::of(const Value &record, bool isRunningNow) {
    return _looks.try_emplace(record.identity(), record, Look{.isRunning = isRunningNow}).first->second.second;
}

AppointLesson::AppointLesson(Ref<Looks> looks)
    : ListRow(OwnLessonCard::kSize, Separator::Top), _looks(std::move(looks)), _card(add<OwnLessonCard>()),
      _running(addAt<BaseText>({kStatusX, 0}, "上课中", kRunningWidth, F4, C10, Align::Center)),
      _price(addAt<BaseText>({kStatusX, 0}, "", kPriceWidth, kPriceSize, C1, Align::Center)) {
    setTapLimits(kTapLimits);
    _card->status->setVisible(false);
    _running->centreY(OwnLessonCard::kSize.height());
    _price->centreY(OwnLessonCard::kSize.height());
    // The frame is centred on the head, so that counter-scaling keeps the mark on the head's corner.
    const auto frame = Comm::keepAspect(_card->add());
    const auto head = _card->head->bounds();
    _newMark = frame->addChild(BaseBitMap::getBitMap("/res/global/ic_Tips.png"));
    _newMark->setName("newMark");
    // The head's area grows by this much on each side, and the mark sits in its upper right
    // corner. With a mark 40 wide, the reach is 16, the mark's left edge is 24 inside the head's
    // right edge, and its centre is 4 inside it. The width serves for the vertical reach too, so
    // the same inset from the top holds for a square picture.
    const qreal reach = _newMark->width() / 2 - kMarkInset;
    const auto area = head.adjusted(-reach, -reach, reach, reach);
    frame->graphics().hitRect(area);
    _newMark->setPos(area.right() - _newMark->width(), area.top());
}

// The status is the one of the record's first showing: a lesson that begins while the list is open keeps its price
// until the list is built again.
void AppointLesson::showList() {
    const LessonRecord lesson(_data);
    // A start of 0 stands for no start: the row then shows "--" and counts as not running, without
    // asking `hasStarted`.
    const bool hasStart = lesson.startTime() != 0;
    // This is a copy, so a change to the stored look reaches the row only when `showList` runs
    // again.
    const auto look = _looks->of(_data, hasStart && lesson.hasStarted());
    _card->head->setAccount(lesson.teacherAccount(), lesson.teacherSex());
    _newMark->setVisible(ClientDataManager::getOrderLessonData().contains(lesson.id()));
    const auto &title = *_card->title;
    _card->title->setText(
        firstLineOf(orElse(lesson.name(), "暂无名字"), title.format(), title.boxSize().width(), kCutCharacters));
    _card->teacher->setText(lesson.teacherMemberId() + ' ' + orElse(lesson.teacherName(), "老师姓名"));
    _card->start->setText(hasStart ? Comm::timeToStr(lesson.startTime(), Comm::TimeForm::DayTime) : "--");
    // The two labels lie in the same place, so exactly one of them is visible. The price is set
    // even while it is hidden.
    _running->setVisible(look.isRunning);
    _price->setVisible(!look.isRunning);
    _price->setText(OwnLessonCard::priceText(lesson));

    // A read lesson is C4 throughout. The teacher and the start have that colour in either state,
    // so only the title and the status tell an unread lesson apart.
    _card->title->setColor(look.isRead ? C4 : C2);
    for (const auto &label : {_card->teacher, _card->start})
        label->setColor(C4);
    _running->setColor(look.isRead ? C4 : C10);
    _price->setColor(look.isRead ? C4 : C1);
}

void AppointLesson::loadPictures() {
    _card->head->fetch();
}

void AppointLesson::setRead() {
    const LessonRecord lesson(_data);
    ClientDataManager::cancelOrderLessonData(lesson.id());
    lesson.setRead();
    // The `false` matters only for a record that has no look yet; after a first showing, the
    // stored running status stays as it was.
    _looks->of(_data, false).isRead = true;
    showList();
}

void AppointLesson::tapped() {
    // Marking comes first, so the row is already redrawn when the base class handles the tap.
    setRead();
    ListRow::tapped();
}
