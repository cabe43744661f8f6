/*
 * Draws a filled button according to whether it is pressed and active.
 */
#include "widgets/BaseBtn.h"

BaseBtn::BaseBtn(QSizeF size, const QString &text) : BaseBtn(size, text, Style()) {}

BaseBtn::BaseBtn(QSizeF size, const QString &text, const Style &style)
    : LabelledBtn(size, text, style.fontSize, style.textColor), _style(style) {
    // Comes once the style is stored, because drawing reads it.
    followPresses();
}

void BaseBtn::draw(bool pressed) {
    graphics().clear().hitRect(area());
    // The inactive colour shows only while the button isn't pressed.
    if (pressed)
        graphics().fillPath(roundRectPath(area(), _style.corner, _style.pressedCorners), _style.pressedColor);
    else
        graphics().fillRoundRect(area(), _style.corner, isActive() ? _style.color : StyleConfig::C4);
}
