#include "widgets/GlobalBtn.h"

GlobalBtn::GlobalBtn(QSizeF size, const QString &text) : GlobalBtn(size, text, Style()) {}

GlobalBtn::GlobalBtn(QSizeF size, const QString &text, const Style &style)
    : _area({}, size), _style(style),
      _label(add<BaseText>(text, size.width(), style.fontSize, style.color, Align::Center, TextOptions{.bold = true})) {
    _label->centreY(size.height());
    const auto margin = (style.hitArea.expandedTo(size) - size) / 2;
    setHitMargins({margin.width(), margin.height(), margin.width(), margin.height()});
    draw(false);
    onPressAndRelease(*this, [this](bool pressed) {
        draw(pressed);
        if (!pressed)
            dispatch(BTN_CLICK);
    });
}

void GlobalBtn::setActive(bool active) {
    setTouchable(active);
    draw(false);
}

void GlobalBtn::draw(bool pressed) {
    graphics().clear();
    if (pressed) {
        graphics().fillPath(roundRectPath(_area, _style.corner, _style.pressedCorners), _style.color,
                            _style.pressedAlpha);
        _label->setColor(_style.pressedAlpha == 1 ? _style.pressedTextColor : _style.color);
    } else {
        graphics().strokeRoundRect(_area, _style.corner, {isActive() ? _style.color : StyleConfig::C9, _style.border});
        _label->setColor(isActive() ? _style.color : StyleConfig::C4);
    }
}
