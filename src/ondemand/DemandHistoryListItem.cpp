#include "ondemand/DemandHistoryListItem.h"

#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "core/base/qorin.h"
#include "ondemand/SavedLesson.h"

using namespace StyleConfig;

namespace {

constexpr QSizeF kSize(qorin::AppWidth, 298);
constexpr QRectF kCover({30, (kSize.height() - CoverPicture::kShippedSize.height()) / 2}, CoverPicture::kShippedSize);
constexpr qreal kTextX = 392;
constexpr qreal kNameY = 32;
constexpr qreal kNameWidth = 650;
constexpr qreal kTeacherY = 100;
constexpr qreal kTeacherWidth = 500;
constexpr qreal kDateY = 160;
constexpr qreal kIconGap = 10;
constexpr qreal kPriceY = 214;
constexpr TextOptions kOneLine{.ellipsis = true};

} // namespace

DemandHistoryListItem::DemandHistoryListItem()
    : DeletableRow(
        kSize,
        {.separator = Separator::Top, .swipe = SwipeStyle::Follow, .wholeRowTicks = false, .deletesOnRelease = true}),
      _cover(body().addAt<CoverPicture>(kCover.topLeft(), kCover.size(), CoverFit::Whole)),
      _newMark(body().addChild(BaseBitMap::icon("/res/global/ic_Tips.png"))),
      _name(body().addAt<BaseText>({kTextX, kNameY}, " ", kNameWidth, F3, C2, Align::Left, kOneLine)),
      _teacher(body().addAt<BaseText>({kTextX, kTeacherY}, " ", kTeacherWidth, F4, C3, Align::Left, kOneLine)),
      _price(body().addAt<BaseText>({kTextX, kPriceY}, " ", BaseText::kFit, F4, C1)) {
    _newMark->setName("newMark");
    _newMark->centreIn({kCover.topRight(), QSizeF(0, 0)});
    buildDateLine();
}

void DemandHistoryListItem::buildDateLine() {
    _dateLine = Comm::keepAspect(body().addAt({kTextX, kDateY}), Qt::AlignLeft | Qt::AlignVCenter);
    const auto clock = _dateLine->addChild(BaseBitMap::getBitMap("/res/global/ic_time_s.png"));
    _date = _dateLine->addAt<BaseText>({clock->right() + kIconGap, 0}, " ", BaseText::kFit, F5, C4);
    clock->centreY(_date->height());
}

void DemandHistoryListItem::showList() {
    const SavedLesson lesson(_data);
    _cover->setSubject(lesson.subjectId());
    _newMark->setVisible(lesson.isNew());
    _name->setText(firstLineOf(lesson.name(), _name->format(), kNameWidth, 1));
    _name->setColor(lesson.isRead() ? C4 : C2);
    _teacher->setText(lesson.teacherLine());
    _teacher->setColor(lesson.isRead() ? C4 : C3);
    _date->setText(lesson.dateText());
    _dateLine->setVisible(!_date->text().isEmpty());
    _price->setText(lesson.priceText());
}
