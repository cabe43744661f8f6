/*
 * Paints an outline at rest and a fill while pressed, with the label coloured to match. The
 * constructor sets the touch margins and hands `followPresses` the callback that dispatches
 * `BTN_CLICK`.
 */
#include "widgets/GlobalBtn.h"

namespace {

Corners pressedCorners(int type) {
    switch (type) {
    case 1: return PressedCorners::BottomRight;
    case 2: return PressedCorners::BottomLeft;
    case 3: return PressedCorners::Bottom;
    default: return PressedCorners::All;
    }
}

} // namespace

GlobalBtn::GlobalBtn(QSizeF size, const QString &text) : GlobalBtn(size, text, Style()) {}

GlobalBtn::GlobalBtn(QSizeF size, const QString &text, const Style &style)
    : LabelledBtn(size, text, style.fontSize, style.color, TextOptions{.bold = true}), _style(style) {
    // `expandedTo` takes the larger value in each direction, so no margin is negative: a 200 × 60
    // button with a hit area of 160 × 100 gets 0 at the sides and 20 above and below. The default
    // hit area, an invalid size, gives no margins.
    const auto margin = (style.hitArea.expandedTo(size) - size) / 2;
    setHitMargins({margin.width(), margin.height(), margin.width(), margin.height()});
    followPresses([this] { dispatch(BTN_CLICK); });
}

void GlobalBtn::setActive(bool active) {
    if (_style.type == 0)
        LabelledBtn::setActive(active);
}

void GlobalBtn::draw(bool pressed) {
    graphics().clear();
    if (pressed) {
        graphics().fillPath(roundRectPath(area(), _style.corner, pressedCorners(_style.type)), _style.color,
                            _style.pressedAlpha);
        label().setColor(_style.pressedAlpha == 1 ? _style.pressedTextColor : _style.color);
    } else {
        graphics().strokeRoundRect(area(), _style.corner, {isActive() ? _style.color : StyleConfig::C9, _style.border});
        label().setColor(isActive() ? _style.color : StyleConfig::C4);
    }
}
