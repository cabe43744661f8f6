/*
 * Places the picture and label once and redraws only the rounded background beneath them as the
 * button is pressed and released.
 */
#include "widgets/BitMapCenterWithTxtBtn.h"

#include "core/base/StyleConfig.h"
#include "widgets/IconLabel.h"
#include "widgets/Pressable.h"

namespace {

constexpr qreal kCorner = 30;

} // namespace

BitMapCenterWithTxtBtn::BitMapCenterWithTxtBtn(const QString &imgPath, QSizeF size, const QString &txt)
    : _area(0, 0, size.width() - 2, size.height() - 2) {
    addChild(makeIconLabel(imgPath, txt, StyleConfig::F3, StyleConfig::C3, 0))->centreIn(_area);
    draw(false);
    onPressAndRelease(*this, [this](bool pressed) { draw(pressed); });
}

void BitMapCenterWithTxtBtn::draw(bool pressed) {
    // Clears first, since otherwise each press would add another fill and outline to the last.
    graphics().clear().fillRoundRect(_area, kCorner, pressed ? StyleConfig::C7 : StyleConfig::C0);
    graphics().strokeRoundRect(_area, kCorner, {StyleConfig::C5});
}
