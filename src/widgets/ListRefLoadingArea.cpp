#include "widgets/ListRefLoadingArea.h"

#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "widgets/BaseText.h"

namespace {

constexpr auto kSpinInterval = 100ms;
constexpr qreal kSpinStep = 45;
constexpr qreal kGap = 10;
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
    const auto group = Comm::keepAspect(add());
    const auto label = group->add<BaseText>(text, BaseText::kFit, StyleConfig::F4, StyleConfig::C4);
    label->centreY(0);
    if (spins) {
        const auto spinner = group->add<LoadingRoundIcon>();
        spinner->setX(-kGap - spinner->width() / 2);
        // The corners of the turning picture must not change the group's bounds, which it is counter-scaled within.
        group->graphics().hitRect({spinner->x() - spinner->width(), -kHeight / 2, 0, kHeight});
    }
    group->centreIn(kArea);
}
