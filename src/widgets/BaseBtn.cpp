#include "widgets/BaseBtn.h"

BaseBtn::BaseBtn(QSizeF size, const QString &text) : BaseBtn(size, text, Style()) {}

BaseBtn::BaseBtn(QSizeF size, const QString &text, const Style &style)
    : _area({}, size), _style(style),
      _label(add<BaseText>(text, size.width(), style.fontSize, style.textColor, Align::Center)) {
    _label->centreY(size.height());
    draw(false);
    onPressAndRelease(*this, [this](bool pressed) { draw(pressed); });
}

void BaseBtn::setActive(bool active) {
    setTouchable(active);
    draw(false);
}

void BaseBtn::draw(bool pressed) {
    graphics().clear().hitRect(_area);
    if (pressed)
        graphics().fillPath(roundRectPath(_area, _style.corner, _style.pressedCorners), _style.pressedColor);
    else
        graphics().fillRoundRect(_area, _style.corner, isActive() ? _style.color : StyleConfig::C4);
}
