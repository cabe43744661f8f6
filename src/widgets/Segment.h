// The place of a button in a row of buttons that together form one rounded pill.
#pragma once

#include "platform/display/Graphics.h"

enum class Segment { Left, Middle, Right };

// `cornerSize` is the diameter of the rounding, as for every rounded rectangle.
[[nodiscard]] inline QPainterPath segmentPath(const QRectF &area, Segment segment, qreal cornerSize = 30) {
    const bool left = segment == Segment::Left;
    const bool right = segment == Segment::Right;
    return roundRectPath(area, cornerSize, {left, right, right, left});
}
