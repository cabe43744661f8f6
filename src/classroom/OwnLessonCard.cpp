/*
 * Builds the row's parts in the constructor's initialiser list, at places derived from the card's
 * size and the head's side. The texts start empty and are cut with an ellipsis at their own
 * widths. The start line ends level with the head's bottom, while the teacher's line and the
 * status sit at half the card's height.
 */
#include "classroom/OwnLessonCard.h"

#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/base/StyleConfig.h"

using namespace StyleConfig;

namespace {

constexpr qreal kHeadColumn = 234; // the head is centred across it
// (250 - 168) / 2 = 41 units from the card's top.
constexpr qreal kHeadTop = (OwnLessonCard::kSize.height() - 168) / 2;
constexpr qreal kHeadBottom = kHeadTop + HeadData::kSide;
constexpr qreal kTextX = 230;
constexpr qreal kTitleY = kHeadTop - 5;
constexpr qreal kTitleWidth = 0.65 * OwnLessonCard::kSize.width();
constexpr qreal kTeacherWidth = 0.5 * OwnLessonCard::kSize.width();
constexpr QSizeF kClockSize{28, 28};
constexpr qreal kStartX = 263;
constexpr qreal kStartWidth = 0.3 * OwnLessonCard::kSize.width();
constexpr qreal kStatusWidth = 220;
// 1080 - 220 - 45 = 815. The teacher's line ends by 230 + 540 = 770, so the two stay apart at the
// same height.
constexpr qreal kStatusX = OwnLessonCard::kSize.width() - kStatusWidth - 45;
constexpr TextOptions kOneLine{.ellipsis = true};

// The clock and the start, whose text ends level with the head.
Ref<BaseText> addStartLine(Node &card) {
    const auto line = Comm::keepAspect(card.addAt({kTextX, 0}), Qt::AlignLeft | Qt::AlignVCenter);
    const auto clock = line->addChild(BaseBitMap::getBitMap("/res/global/ic_time_s.png"));
    clock->setSize(kClockSize.width(), kClockSize.height());
    // Places here are relative to the line: 263 - 230 = 33, which is 5 units past the 28-unit
    // clock.
    auto label = line->addAt<BaseText>({kStartX - kTextX, 0}, "", kStartWidth, F4, C4, Align::Left, kOneLine);
    clock->centreY(label->height());
    // This comes last because it needs the label's height.
    line->setY(kHeadBottom - label->height());
    return label;
}

} // namespace

OwnLessonCard::OwnLessonCard()
    : head(addAt<HeadPicture>({(kHeadColumn - HeadData::kSide) / 2, kHeadTop},
                              HeadPictureOptions{.fetchesAtOnce = false})),
      title(addAt<BaseText>({kTextX, kTitleY}, "", kTitleWidth, F3, C2, Align::Left, kOneLine)),
      teacher(addAt<BaseText>({kTextX, 0}, "", kTeacherWidth, F4, C4, Align::Left, kOneLine)),
      start(addStartLine(*this)),
      status(addAt<BaseText>({kStatusX, 0}, "", kStatusWidth, F4, C1, Align::Right, kOneLine)) {
    setTouchable(false);
    teacher->centreY(kSize.height());
    status->centreY(kSize.height());
}

// A price of 12.5 gives "￥12.50".
QString OwnLessonCard::priceText(const LessonRecord &lesson) {
    return lesson.namesPrice() ? "￥" + QString::number(lesson.price(), 'f', 2)
                               : LanguageManager::getString("global_free");
}
