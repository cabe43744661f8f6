/*
 * Stacks a picture and a label in one content node, centres that node in a tile of fixed height,
 * and hangs a badge on the picture's corner. The tile itself takes the presses and repaints its
 * background for each press and release.
 */
#include "widgets/InfoListBox.h"

#include "core/base/BaseBitMap.h"
#include "core/base/StyleConfig.h"
#include "widgets/BaseText.h"
#include "widgets/Pressable.h"

namespace {

constexpr qreal kLabelGap = 15;
constexpr QPointF kBadgeOffset{-10, -5}; // from the picture's top right corner
constexpr auto kBadge = "/res/global/ic_Tips.png";

} // namespace

InfoListBox::InfoListBox(const QString &imgPath, const QString &text, qreal width) {
    const QRectF area(0, 0, width, kHeight);
    const auto draw = [this, area](bool pressed) {
        graphics().clear().fillRect(area, StyleConfig::C5, pressed ? 1 : 0);
    };
    draw(false);
    onPressAndRelease(*this, draw);
    setChildrenTakeInput(false);

    const auto content = add();
    const auto picture = content->addChild(BaseBitMap::getBitMap(imgPath));
    picture->centreX(width);
    content->addAt<BaseText>({0, picture->bottom() + kLabelGap}, text, width, StyleConfig::F4, StyleConfig::C3,
                             Align::Center);
    content->centreY(kHeight);
    content->keepAspect();

    _badge = content->addChild(BaseBitMap::getBitMap(kBadge));
    _badge->setName("badge");
    // Added only after the content is centred, so the badge's overhang cannot shift the pair. The
    // picture's top is at 0 in the content, which puts the badge at y -5.
    _badge->setPos(QPointF(picture->right(), 0) + kBadgeOffset);
    unSetNew();
}
