/*
 * Puts the text `gap` units to the right of the icon, centred on its height: an icon 40 wide with
 * a gap of 10 starts the text at 50.
 */
#include "widgets/IconLabel.h"

#include "core/base/BaseBitMap.h"
#include "widgets/BaseText.h"

Ref<Node> makeIconLabel(const QString &iconPath, const QString &text, int size, QRgb color, qreal gap) {
    auto pair = make<Node>();
    const auto icon = pair->addChild(BaseBitMap::getBitMap(iconPath));
    pair->addAt<BaseText>({icon->width() + gap, 0}, text, BaseText::kFit, size, color)->centreY(icon->height());
    pair->setTouchable(false);
    pair->keepAspect();
    return pair;
}
