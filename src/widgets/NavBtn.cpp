/*
 * Draws one segment of a navigation bar and remembers whether it is chosen. A tap only ever
 * chooses; the owner has to call `unChose` on the other segments.
 */
#include "widgets/NavBtn.h"

namespace {

constexpr qreal kOutlineWidth = 2;

} // namespace

NavBtn::NavBtn(QSizeF size, const QString &text, Segment segment, QRgb colorBase, QRgb colorClick)
    : boderColor(colorClick), _area({}, size), _segment(segment), _colorBase(colorBase), _colorClick(colorClick),
      _label(add<BaseText>(text, size.width(), StyleConfig::F3, colorClick, Align::Center, TextOptions{.bold = true})) {
    _label->centreY(size.height());
    draw();
    on(PointerEvent::Click, this, &NavBtn::onClick);
}

void NavBtn::unChose() {
    if (std::exchange(_chosen, false))
        draw();
}

void NavBtn::onClick() {
    // Tapping the chosen segment again neither redraws nor dispatches, so `CLICK` means a change.
    if (std::exchange(_chosen, true))
        return;
    draw();
    dispatch(CLICK);
}

void NavBtn::draw() {
    const auto shape = segmentPath(_area, _segment);
    // The whole rectangle takes touches, even while only the outline is drawn.
    graphics().clear().hitRect(_area);
    if (_chosen)
        graphics().fillPath(shape, _colorClick);
    graphics().strokePath(shape, {_chosen ? _colorClick : boderColor, kOutlineWidth});
    _label->setColor(_chosen ? _colorBase : _colorClick);
}
