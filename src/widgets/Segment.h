// The place of a button in a row of buttons that together form one rounded pill.
#pragma once

#include "platform/display/Graphics.h"

enum class Segment { Left, Middle, Right };

[[nodiscard]] inline QPainterPath segmentPath(const QRectF &area, Segment segment) {
    constexpr qreal kCorner = 30;
    const bool left = segment == Segment::Left;
    const bool right = segment == Segment::Right;
    return roundRectPath(area, kCorner, {left, right, right, left});
}
