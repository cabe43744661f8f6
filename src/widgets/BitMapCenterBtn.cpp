/*
 * Toggles between two pictures laid over each other on a shape that is filled and outlined to
 * match. Both taps and setUnChose go through setStatus, which keeps the flag, the pictures and the
 * colours in step.
 */
#include "widgets/BitMapCenterBtn.h"

#include "core/base/BaseBitMap.h"
#include "core/base/StyleConfig.h"

namespace {

constexpr QSizeF kBorders{2, 2};
constexpr qreal kCorner = 60; // a rounding of radius 30

} // namespace

BitMapCenterBtn::BitMapCenterBtn(const QString &imgPath, const QString &imgPathPress, QSizeF size, Segment segment)
    : _shape(segmentPath({{}, size - kBorders}, segment, kCorner)), _normal(addChild(BaseBitMap::icon(imgPath))),
      _pressed(addChild(BaseBitMap::icon(imgPathPress))) {
    _normal->centreIn(_shape.boundingRect());
    _pressed->centreIn(_shape.boundingRect());
    setStatus(false);
    // Registered during construction, ahead of the owner's own click listener, which therefore
    // finds the new status.
    on(PointerEvent::Click, this, [this] { setStatus(!_status); });
}

void BitMapCenterBtn::setStatus(bool status) {
    _status = status;
    _normal->setVisible(!status);
    _pressed->setVisible(status);
    graphics().clear().fillPath(_shape, status ? StyleConfig::C1 : StyleConfig::C6);
    graphics().strokePath(_shape, {status ? StyleConfig::C1 : StyleConfig::C5});
}
