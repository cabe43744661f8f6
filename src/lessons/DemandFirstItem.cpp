#include "lessons/DemandFirstItem.h"

#include "core/base/StyleConfig.h"
#include "widgets/BaseText.h"
#include "widgets/CoverPicture.h"
#include "widgets/SteadyTap.h"

using namespace StyleConfig;

namespace {

constexpr qreal kCoverCorner = 24;
constexpr qreal kNameY = 238;
constexpr int kNameSize = 36;
constexpr qreal kNameHeight = 100; // two lines
constexpr QRectF kPriceLine(0, 342, DemandFirstItem::kSize.width(), 50);
constexpr qreal kCountGap = 6;
constexpr qreal kTapTolerance = 20;

} // namespace

DemandFirstItem::DemandFirstItem(const DemandRecord &lesson, const Scroll &nodeScroll) {
    graphics().fillRect({{}, kSize}, C0);
    const auto cover = add<CoverPicture>();
    cover->setMask(roundRectPath({{}, CoverPicture::kShippedSize}, kCoverCorner));
    cover->setSubject(lesson.subjectId());

    addAt<BaseText>({0, kNameY}, lesson.name(), kSize.width(), kNameSize, C2, Align::Left,
                    TextOptions{.wrap = true, .ellipsis = true, .height = kNameHeight});
    const auto price = add<BaseText>(lesson.priceText(), BaseText::kFit, F4, C1);
    const qreal countX = price->right() + kCountGap;
    const auto count = addAt<BaseText>({countX, 0}, QString("点播次数：%1").arg(lesson.playCount()),
                                       kSize.width() - countX, F6, C4, Align::Right, TextOptions{.ellipsis = true});
    for (const auto &label : {price, count})
        label->centreY(kPriceLine.height(), kPriceLine.y());

    onSteadyTap(*this, nodeScroll, kTapTolerance, {this, [this, lesson] { dispatch(EVENT_DISTOUTH, lesson.value()); }});
}
