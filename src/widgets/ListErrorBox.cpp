/*
 * Centres a warning picture and a text on an opaque panel, and turns the first tap into a retry.
 * The layout waits for the stage, because it works with the sizes after scaling.
 */
#include "widgets/ListErrorBox.h"

#include "core/base/BaseBitMap.h"
#include "core/base/CommDisplay.h"
#include "core/base/LanguageManager.h"
#include "core/base/StyleConfig.h"
#include "widgets/BaseText.h"

namespace {

constexpr qreal kGap = 50;

} // namespace

ListErrorBox::ListErrorBox(qreal w, qreal h, Callback<> fun) {
    graphics().fillRect({0, 0, w, h}, StyleConfig::C0);
    const auto picture = addChild(BaseBitMap::getBitMap("/res/global/bg_warning.png"));
    const auto label = add<BaseText>(LanguageManager::getString("global_listErrorAlert"), w, StyleConfig::F2,
                                     StyleConfig::C2, Align::Center);
    label->_needAutoScaleToSmallSize = false;
    // Both are laid out as they are drawn, the pair centred in the panel's height.
    picture->whenOnStage([picture = picture.get(), label = label.get(), w, h] {
        Comm::scaleToSmallSize(picture->ref())->centreX(w);
        Comm::scaleToSmallSize(label->ref())->centreX(w);
        // With a height of 1000, a picture of 200 and a label of 50, the picture starts at 350 and
        // the label at 600, which leaves 350 below.
        picture->setY((h - picture->height() - kGap - label->height()) / 2);
        label->setY(picture->bottom() + kGap);
    });

    once(PointerEvent::Click, this, [this, retry = std::move(fun)] {
        removeChildren();
        // The panel leaves before the retry runs, so a retry that fails at once can put up a new
        // one.
        removeFromParent();
        retry();
    });
}
