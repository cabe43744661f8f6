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
constexpr qreal kTwoNameLines = 100;
constexpr qreal kPriceLineHeight = 60;
constexpr qreal kCountGap = 6;
constexpr qreal kTapTolerance = 20;

} // namespace

DemandFirstItem::DemandFirstItem(const DemandRecord &lesson, const Scroll &nodeScroll) {
    const auto cover = add<CoverPicture>();
    cover->setMask(roundRectPath({{}, CoverPicture::kShippedSize}, kCoverCorner));
    cover->setSubject(lesson.subjectId());

    const auto name = addAt<BaseText>({0, kNameY}, lesson.name(), kWidth, kNameSize, C2, Align::Left,
                                      TextOptions{.wrap = true, .ellipsis = true, .height = kTwoNameLines});
    if (name->lineCount() < 2)
        name->fitHeight();
    const auto price = add<BaseText>(lesson.priceText(), BaseText::kFit, F4, C1);
    const qreal countX = price->right() + kCountGap;
    const auto count = addAt<BaseText>({countX, 0}, QString("点播次数：%1").arg(lesson.playCount()), kWidth - countX,
                                       F6, C4, Align::Right, TextOptions{.ellipsis = true});
    for (const auto &label : {price, count})
        label->centreY(kPriceLineHeight, name->bottom());
    graphics().fillRect({0, 0, kWidth, name->bottom() + kPriceLineHeight}, C0);

    onSteadyTap(*this, nodeScroll, kTapTolerance, {this, [this, lesson] { dispatch(EVENT_DISTOUTH, lesson.value()); }});
}
