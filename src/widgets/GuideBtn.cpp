/*
 * Draws a rounded, outlined button whose fill changes its opacity while pressed; one function does
 * both the first painting and the repainting at each press and release.
 */
#include "widgets/GuideBtn.h"

#include "core/base/StyleConfig.h"
#include "widgets/BaseText.h"
#include "widgets/Pressable.h"

namespace {

constexpr qreal kCorner = 100;

} // namespace

GuideBtn::GuideBtn(const QString &text, QSizeF size, qreal baseAlpha, qreal downAlpha) {
    // Size and opacities are captured by copy, as presses come after the constructor's parameters
    // are gone.
    const auto draw = [=, this](bool pressed) {
        const QRectF area({}, size);
        graphics().clear().fillRoundRect(area, kCorner, StyleConfig::C2, pressed ? downAlpha : baseAlpha);
        graphics().strokeRoundRect(area, kCorner, {StyleConfig::C0, 2});
    };
    draw(false);
    onPressAndRelease(*this, draw);
    add<BaseText>(text, size.width(), StyleConfig::F1, StyleConfig::C0, Align::Center)->centreY(size.height());
}
