/*
 * Builds the row once, with single spaces standing in for the texts, and refills the same nodes
 * whenever showList() runs. The constructor measures the blank lines and stacks them in the row's
 * height, so the positions are fixed from then on. showList() changes only texts, colours and
 * visibility, and never moves a line.
 */
#include "ondemand/DemandHistoryListItem.h"

#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "core/base/qorin.h"
#include "ondemand/SavedLesson.h"

#include <numeric>

using namespace StyleConfig;

namespace {

constexpr QSizeF kSize(qorin::AppWidth, 298);
constexpr QRectF kCover({30, (kSize.height() - CoverPicture::kShippedSize.height()) / 2}, CoverPicture::kShippedSize);
constexpr qreal kTextX = 392;
constexpr qreal kNameWidth = 650;
constexpr qreal kTeacherWidth = 500;
constexpr qreal kIconGap = 10;
// Between the name, the teacher, the date and the price, which stand as one block centred in the row's height.
constexpr std::array<qreal, 3> kLineGaps{15, 23, 31};
constexpr TextOptions kOneLine{.ellipsis = true};

} // namespace

DemandHistoryListItem::DemandHistoryListItem()
    : DeletableRow(
        kSize,
        {.separator = Separator::Top, .swipe = SwipeStyle::Follow, .wholeRowTicks = false, .deletesOnRelease = true}),
      _cover(body().addAt<CoverPicture>(kCover.topLeft(), kCover.size(), CoverFit::Whole)),
      _newMark(body().addChild(BaseBitMap::icon("/res/global/ic_Tips.png"))),
      _name(body().addAt<BaseText>({kTextX, 0}, " ", kNameWidth, F3, C2, Align::Left, kOneLine)),
      _teacher(body().addAt<BaseText>({kTextX, 0}, " ", kTeacherWidth, F4, C3)),
      _price(body().addAt<BaseText>({kTextX, 0}, " ", BaseText::kFit, F4, C1)) {
    _newMark->setName("newMark");
    // An empty rectangle at the cover's top right corner puts the centre of the dot exactly on
    // that corner.
    _newMark->centreIn({kCover.topRight(), QSizeF(0, 0)});
    // This also creates _dateLine, so it has to run before the list of lines below reads that
    // node.
    const qreal dateHeight = buildDateLine();
    stackLines({{{_name.get(), _name->height()},
                 {_teacher.get(), _teacher->height()},
                 {_dateLine.get(), dateHeight},
                 {_price.get(), _price->height()}}});
}

qreal DemandHistoryListItem::buildDateLine() {
    _dateLine = Comm::keepAspect(body().addAt({kTextX, 0}), Qt::AlignLeft | Qt::AlignVCenter);
    const auto clock = _dateLine->addChild(BaseBitMap::getBitMap("/res/global/ic_time_s.png"));
    _date = _dateLine->addAt<BaseText>({clock->right() + kIconGap, 0}, " ", BaseText::kFit, F5, C4);
    // The clock can only be centred now, because the height it is centred in is that of the date
    // text beside it.
    clock->centreY(_date->height());
    return std::max(_date->height(), clock->height());
}

// Centres the lines and their gaps as one block. With heights of 40, 30, 30 and 30 the gaps add
// 69, the block is 199 high, and the first line starts at (298 - 199) / 2 = 49.5, the second at
// 49.5 + 40 + 15 = 104.5.
void DemandHistoryListItem::stackLines(const Lines &lines) {
    // The start value is a qreal because std::accumulate sums in its type; a plain 0 would cut
    // each step to a whole number.
    qreal blockHeight = std::accumulate(kLineGaps.begin(), kLineGaps.end(), qreal(0));
    for (const auto &[line, height] : lines)
        blockHeight += height;
    qreal y = (kSize.height() - blockHeight) / 2;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        lines[index].first->setY(y);
        // Four lines have three gaps, so the last line must not look one up.
        y += lines[index].second + (index < kLineGaps.size() ? kLineGaps[index] : 0);
    }
}

void DemandHistoryListItem::showList() {
    const SavedLesson lesson(_data);
    _cover->setSubject(lesson.subjectId());
    _newMark->setVisible(lesson.isNew());
    _name->setText(firstLineOf(lesson.name(), _name->format(), kNameWidth, 1));
    _name->setColor(lesson.isRead() ? C4 : C2);
    _teacher->setText(lesson.teacherLine(" "));
    _teacher->setColor(lesson.isRead() ? C4 : C3);
    _date->setText(lesson.dateText());
    // Hiding the whole line takes the clock away with an empty date. Its space stays, and the
    // price keeps its place.
    _dateLine->setVisible(!_date->text().isEmpty());
    _price->setText(lesson.priceText());
}
