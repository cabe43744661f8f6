/*
 * Stacks the picture, the text and an optional button in one group, each placed from the bottom
 * edge of the one above, then shifts the whole group once its height is known.
 */
#include "widgets/EmptyPanel.h"

#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "widgets/BaseBtn.h"

namespace {

constexpr qreal kTextGap = 25;

} // namespace

EmptyPanel::EmptyPanel(QSizeF size, const EmptyOptions &options) {
    // The picture and the text keep their shape; the button is drawn as the layer stretches it.
    const auto group = add();
    const auto picture = group->addChild(Comm::scaleToSmallSize(BaseBitMap::getBitMap("/res/global/bg_people.png")));
    picture->centreX(size.width());
    const auto label =
        group->addAt<BaseText>({0, picture->bottom() + kTextGap}, options.text, size.width(), StyleConfig::F1,
                               StyleConfig::C3, Align::Center, TextOptions{.wrap = true});
    if (!options.buttonText.isEmpty()) {
        const auto button =
            group->addAt<BaseBtn>({0, label->bottom() + options.buttonGap}, options.buttonSize, options.buttonText);
        button->centreX(size.width());
        // The callback is copied because the options are only borrowed for the constructor, while
        // a click comes later.
        button->on(PointerEvent::Click, this, [onButton = options.onButton] { onButton(); });
    }
    // This share wins over `top` when both are given: 0.25 in a panel 1000 high with a picture 200
    // high puts the group at 0.25 × 800 = 200.
    if (options.pictureAt)
        group->setY(*options.pictureAt * (size.height() - picture->height()));
    else
        group->setY(options.top.value_or((size.height() - group->height()) / 2));
}
