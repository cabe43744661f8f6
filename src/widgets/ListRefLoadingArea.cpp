#include "widgets/ListRefLoadingArea.h"

#include "core/base/BaseBitMap.h"
#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "widgets/BaseText.h"

namespace {

constexpr auto kSpinInterval = 100ms;
constexpr qreal kSpinStep = 45;
constexpr qreal kGap = 10;        // between the spinner and the label
constexpr qreal kLabelShift = 30; // where the label begins after the spinner's room in the centred row
constexpr QRectF kArea(0, 0, qorin::AppWidth, ListRefLoadingArea::kHeight);

} // namespace

LoadingRoundIcon::LoadingRoundIcon() : _spin(kSpinInterval, {this, [this] { setRotation(rotation() + kSpinStep); }}) {
    addChild(BaseBitMap::getBitMap("/res/global/ic_refreshing.png"))->centreIn({});
    on(AddedToStage, this, [this] { _spin.start(); });
    on(RemovedFromStage, this, [this] { _spin.stop(); });
}

ListRefLoadingArea::ListRefLoadingArea() {
    graphics().fillRect(kArea, StyleConfig::C6);
    setLoad();
}

void ListRefLoadingArea::setLoad() {
    show("正在刷新...", true);
}

void ListRefLoadingArea::setError() {
    show("刷新失败，网络不可用！", false);
}

void ListRefLoadingArea::show(const QString &text, bool spins) {
    removeChildren();
    // The owner counter-scales the strip as a whole, so the label does not by itself.
    const auto label = add<BaseText>(text, BaseText::kFit, StyleConfig::F4, StyleConfig::C4);
    label->_needAutoScaleToSmallSize = false;
    label->centreY(kHeight);
    if (!spins)
        return label->centreX(kArea.width());
    const auto spinner = add<LoadingRoundIcon>();
    const qreal spinnerWidth = spinner->width();
    label->setX((kArea.width() - (spinnerWidth + kGap + label->width())) / 2 + spinnerWidth + kLabelShift);
    spinner->setPos(label->x() - kGap - spinnerWidth / 2, kHeight / 2);
}
