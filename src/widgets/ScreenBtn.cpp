/*
 * Draws a chip in one of two looks, filled when chosen and outlined when not, by wiping and
 * redrawing its graphics at each change. A tap can only choose; going back takes a call to
 * unchose().
 */
#include "widgets/ScreenBtn.h"

namespace {

constexpr qreal kCorner = 10;
constexpr Stroke kOutline{StyleConfig::C4, 2};

} // namespace

ScreenBtn::ScreenBtn(QSizeF size, const QString &text, const ChipStyle &style)
    : _area({}, size), _style(style), _label(add<BaseText>(text, size.width(), style.fontSize, StyleConfig::C3,
                                                           Align::Center, TextOptions{.bold = true})) {
    _label->centreY(size.height());
    unchose();
    on(PointerEvent::Click, this, [this] {
        if (_status)
            return;
        // Comes before the event, so a listener already finds this chip chosen.
        setChose();
        dispatch(BTN_CLICK);
    });
}

void ScreenBtn::setChose() {
    _status = true;
    graphics().clear().hitRect(_area).fillRoundRect(_area, kCorner, _style.colorClick);
    _label->setColor(_style.colorBase);
}

void ScreenBtn::unchose() {
    _status = false;
    graphics().clear().hitRect(_area).strokeRoundRect(_area, kCorner, kOutline);
    _label->setColor(StyleConfig::C3);
}
