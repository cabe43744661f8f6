/*
 * Shows the pull-down hint as an arrow picture over a caption and swaps the two together between
 * the pull and release states. The caption's text doubles as the record of which state is showing.
 */
#include "widgets/RefIcon.h"

#include "core/base/BaseBitMap.h"
#include "core/base/CommDisplay.h"
#include "core/base/StyleConfig.h"

namespace {

constexpr auto kPullArrow = "/res/global/ic_refresh_arrowb.png";
constexpr auto kPullText = "下拉刷新";
constexpr qreal kArrowCentreY = 80;

} // namespace

RefIcon::RefIcon()
    : _arrow(addChild(BaseBitMap::getBitMap(kPullArrow))),
      _label(add<BaseText>(kPullText, kSize.width(), StyleConfig::F4, StyleConfig::C4, Align::Center)) {
    graphics().hitRect({{}, kSize});
    // Placed by its drawn size; the label sits under what is seen of it.
    _arrow->whenOnStage([this] {
        // The box is 160 high, so the arrow's centre lands at y = 80 whatever its scaled height.
        Comm::scaleToSmallSize(_arrow)->centreIn({0, 0, kSize.width(), 2 * kArrowCentreY});
        _label->setY(_arrow->bottom());
    });
}

void RefIcon::needRefStatus() {
    show("/res/global/ic_refresh_arrowt.png", "释放刷新");
}

void RefIcon::cancelRefStatus() {
    show(kPullArrow, kPullText);
}

void RefIcon::show(const QString &arrowPath, const QString &text) {
    // A repeated call for the state already showing stops here, before the picture is looked up
    // again.
    if (_label->text() == text)
        return;
    _arrow->setImage(BaseBitMap::getBitMap(arrowPath)->image());
    _label->setText(text);
}
