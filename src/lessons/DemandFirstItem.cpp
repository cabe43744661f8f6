#include "lessons/DemandFirstItem.h"

#include "core/base/CommDisplay.h"
#include "core/base/StyleConfig.h"
#include "platform/display/Stage.h"
#include "widgets/BaseText.h"
#include "widgets/CoverPicture.h"
#include "widgets/SteadyTap.h"

using namespace StyleConfig;

namespace {

constexpr qreal kNameY = 245;
constexpr int kNameLines = 2;
constexpr qreal kTwoNameLines = 100;
constexpr qreal kPriceY = kNameY + 116;
constexpr qreal kLabelPadding = 20; // beside the text of the price and of the count
constexpr qreal kFiguresGap = 12;
constexpr int kSmallestCount = F6 - 4;
constexpr qreal kTapTolerance = 20;

// Counter-scaled, and laid out so much wider that it still spans the cell on the screen.
Ref<BaseText> makeName(const QString &name) {
    const qreal width = DemandFirstItem::kSize.width() / Stage::instance().aspectCorrection().width();
    auto label = make<BaseText>(name, width, F3, C2, Align::Left, TextOptions{.wrap = true, .height = kTwoNameLines});
    label->_needAutoScaleToSmallSize = false;
    label->keepLines(kNameLines, 1);
    if (label->lineCount() < kNameLines)
        label->fitHeight();
    return Comm::scaleToSmallSize(label);
}

Ref<BaseText> makeFigure(const QString &text, int size, QRgb color, Align align) {
    auto label = make<BaseText>(text, BaseText::kFit, size, color, align, TextOptions{.ellipsis = true});
    label->_needAutoScaleToSmallSize = false; // the cell counter-scales it
    label->setWidth(label->boxSize().width() + kLabelPadding);
    return label;
}

// A count too long for the room beside the price is set smaller, rather than run into the price or lose its number.
// The room is measured in the labels' own units.
Ref<BaseText> makeCount(const QString &text, qreal room) {
    auto label = makeFigure(text, F5, C4, Align::Right);
    if (const qreal needed = label->textWidth(); needed > room)
        label = makeFigure(text, std::max(kSmallestCount, int(F5 * room / needed)), C4, Align::Right);
    label->setWidth(std::min(label->boxSize().width(), room));
    return label;
}

} // namespace

DemandFirstItem::DemandFirstItem(const DemandRecord &lesson, const Scroll &nodeScroll) {
    graphics().fillRect({{}, kSize}, C0);
    const auto cover = add<CoverPicture>(CoverPicture::kShippedSize, CoverFit::Stretch);
    cover->setSubject(lesson.subjectId());

    addChild(makeName(lesson.name()))->setY(kNameY);
    // The price and the count are placed as they are drawn, each at its edge of the cell and narrower than its box
    // where the screen stretches the design more across than down.
    const auto price = addChild(Comm::scaleToSmallSize(makeFigure(lesson.priceText(), F3, C1, Align::Left)));
    price->setY(kPriceY);
    const qreal room = (kSize.width() - kFiguresGap) / price->scaleX();
    const auto count = addChild(
        Comm::scaleToSmallSize(makeCount(QString("点播次数：%1").arg(lesson.playCount()), room - price->textWidth())));
    count->setX(kSize.width() - count->width());
    count->centreY(price->height(), kPriceY);

    onSteadyTap(*this, nodeScroll, kTapTolerance, {this, [this, lesson] { dispatch(EVENT_DISTOUTH, lesson.value()); }});
}
