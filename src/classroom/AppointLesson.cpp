#include "classroom/AppointLesson.h"

#include "core/base/BaseBitMap.h"
#include "core/base/ClientDataManager.h"
#include "core/base/Comm.h"
#include "core/base/qorin.h"

using namespace StyleConfig;

namespace {

constexpr qreal kMarkInset = 4; // of its centre, from the head's upper right corner
constexpr TapLimits kTapLimits{.sidewaysPixels = qorin::AppWidth, .scrollUnits = 50};

QString orElse(const QString &text, const QString &fallback) {
    return text.isEmpty() ? fallback : text;
}

} // namespace

AppointLesson::AppointLesson() : ListRow(OwnLessonCard::kSize, Separator::Top), _card(add<OwnLessonCard>()) {
    setTapLimits(kTapLimits);
    // The frame is centred on the head, so that counter-scaling keeps the mark on the head's corner.
    const auto frame = Comm::scaleToSmallSize(_card->add());
    const auto head = _card->head->bounds();
    _newMark = frame->addChild(BaseBitMap::getBitMap("/res/global/ic_Tips.png"));
    _newMark->setName("newMark");
    const qreal reach = _newMark->width() / 2 - kMarkInset;
    const auto area = head.adjusted(-reach, -reach, reach, reach);
    frame->graphics().hitRect(area);
    _newMark->setPos(area.right() - _newMark->width(), area.top());
}

void AppointLesson::showList() {
    const LessonRecord lesson(_data);
    _card->head->setAccount(lesson.teacherAccount(), lesson.teacherSex());
    _newMark->setVisible(ClientDataManager::getOrderLessonData().contains(lesson.id()));
    _card->title->setText(orElse(lesson.name(), "暂无名字"));
    _card->title->setColor(lesson.isRead() ? C4 : C2);
    _card->teacher->setText(lesson.teacherMemberId() + ' ' + orElse(lesson.teacherName(), "老师姓名"));

    const bool hasStart = lesson.startTime() != 0;
    const bool isRunning = hasStart && lesson.hasStarted();
    _card->start->setText(hasStart ? Comm::timeToStr(lesson.startTime(), Comm::TimeForm::DayTime) : "--");
    _card->status->setText(isRunning ? "上课中" : OwnLessonCard::priceText(lesson));
    _card->status->setColor(lesson.isRead() ? C4 : isRunning ? C10 : C1);
}

void AppointLesson::loadPictures() {
    _card->head->fetch();
}

void AppointLesson::setRead() {
    const LessonRecord lesson(_data);
    ClientDataManager::cancelOrderLessonData(lesson.id());
    lesson.setRead();
    showList();
}

void AppointLesson::tapped() {
    setRead();
    ListRow::tapped();
}
