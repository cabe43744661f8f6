/*
 * Keeps a node's shapes in the order they were added, paints them in that order and answers
 * questions about their size and what they hit or hide. The calls that add a shape end in
 * `append`, which also tells the node which area needs repainting and that its bounds are out of
 * date. A shape with an empty path is an upright rectangle or line and is snapped to whole pixels
 * when painted; the others go to the painter as paths. Transparent shapes are kept, since they
 * still count for size and touch.
 */
#include "platform/display/Graphics.h"

#include "platform/display/Node.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace {

QColor withAlpha(QRgb rgb, qreal alpha) {
    // This constructor ignores the alpha byte of `rgb`, so 0xRRGGBB starts out opaque.
    QColor color(rgb);
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

// Edges on whole pixels keep neighbouring fills seamless and dividers crisp at any scale.
void fillOnPixels(QPainter &painter, const QRectF &rect, const QColor &color, const QRectF &exposed) {
    const auto transform = painter.worldTransform();
    if (transform.isRotating())
        return painter.fillRect(rect, color);
    const auto area = transform.mapRect(rect);
    // The edges are rounded, not the size: two fills that meet at 10.4 both end at 10, with no gap
    // or overlap. Anything under 1.5 pixels becomes exactly 1, so a thin divider does not vanish.
    const qreal left = std::round(area.left());
    const qreal top = std::round(area.top());
    const qreal width = area.width() < 1.5 ? 1 : std::round(area.right()) - left;
    const qreal height = area.height() < 1.5 ? 1 : std::round(area.bottom()) - top;
    // The rectangle is in device pixels by now, as `exposed` is, so the transform is set aside for
    // the fill and put back for the shapes that follow.
    painter.setWorldTransform({});
    painter.fillRect((QRectF(left, top, width, height) & exposed).toRect(), color);
    painter.setWorldTransform(transform);
}

} // namespace

QPainterPath roundRectPath(const QRectF &rect, qreal cornerSize, Corners corners) {
    // No larger than the shorter side: a corner size of 60 on a 100 by 40 rectangle becomes 40,
    // which makes both ends half circles.
    const qreal full = std::max(0.0, std::min({cornerSize, rect.width(), rect.height()}));
    QPainterPath path;
    // Adds one corner, going clockwise. `inward` points from the corner into the rectangle and
    // places the oval there; the arc then turns by -90 degrees, for the top left from 180 (its
    // left side) to 90 (its top). The straight sides come from `arcTo` and `lineTo`, which join on
    // from the previous corner.
    const auto turn = [&](bool rounded, QPointF corner, QPointF inward, qreal startAngle) {
        const QRectF oval = QRectF(corner, corner + inward * full).normalized();
        if (!rounded || full == 0)
            return path.elementCount() == 0 ? path.moveTo(corner) : path.lineTo(corner);
        // Without this the first arc would be joined by a line from the origin.
        if (path.elementCount() == 0)
            path.arcMoveTo(oval, startAngle);
        path.arcTo(oval, startAngle, -90);
    };
    turn(corners.topLeft, rect.topLeft(), {1, 1}, 180);
    turn(corners.topRight, rect.topRight(), {-1, 1}, 90);
    turn(corners.bottomRight, rect.bottomRight(), {-1, -1}, 0);
    turn(corners.bottomLeft, rect.bottomLeft(), {1, -1}, 270);
    path.closeSubpath();
    return path;
}

QPainterPath circlePath(QPointF centre, qreal radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QRectF enclose(const std::optional<QRectF> &first, const QRectF &second) {
    if (!first)
        return second;
    return {QPointF(std::min(first->left(), second.left()), std::min(first->top(), second.top())),
            QPointF(std::max(first->right(), second.right()), std::max(first->bottom(), second.bottom()))};
}

QRectF Graphics::Shape::extent() const {
    // Half the stroke on every side, the ends included: a line from (0, 10) to (100, 10) of width
    // 4 extends from (-2, 8) to (102, 12). A hairline counts as 1 wide, so it still has an area.
    const qreal reach = strokeWidth ? std::max(*strokeWidth, 1.0) / 2 : 0;
    return box.adjusted(-reach, -reach, reach, reach);
}

Graphics &Graphics::clear() {
    const Node::Change change(_node);
    _shapes.clear();
    return *this;
}

Graphics &Graphics::fillRect(const QRectF &rect, QRgb color, qreal alpha) {
    return append({.box = rect.normalized(), .color = withAlpha(color, alpha)});
}

Graphics &Graphics::fillRoundRect(const QRectF &rect, qreal cornerSize, QRgb color, qreal alpha) {
    // Sharp corners go without a path, so the rectangle is painted on whole pixels.
    if (cornerSize <= 0)
        return fillRect(rect, color, alpha);
    return append({.box = rect, .path = roundRectPath(rect, cornerSize), .color = withAlpha(color, alpha)});
}

Graphics &Graphics::fillCircle(QPointF centre, qreal radius, QRgb color, qreal alpha) {
    return fillPath(circlePath(centre, radius), color, alpha);
}

Graphics &Graphics::fillPath(const QPainterPath &path, QRgb color, qreal alpha) {
    // An empty path must not be stored, because it would mark the shape as a plain rectangle.
    return path.isEmpty() ? *this : append({path.boundingRect(), path, withAlpha(color, alpha)});
}

Graphics &Graphics::strokeLine(QPointF from, QPointF to, const Stroke &stroke) {
    // An upright or level line is kept as a box without area and no path; `extent` gives it its
    // thickness, and it is painted as a crisp rectangle.
    if (from.x() == to.x() || from.y() == to.y())
        return append({QRectF(from, to).normalized(), {}, withAlpha(stroke.color, stroke.alpha), stroke.width});
    QPainterPath path(from);
    path.lineTo(to);
    return strokePath(path, stroke);
}

Graphics &Graphics::strokeRect(const QRectF &rect, const Stroke &stroke) {
    // Each line runs half its width past its ends, which fills the corners.
    strokeLine(rect.topLeft(), rect.topRight(), stroke).strokeLine(rect.bottomLeft(), rect.bottomRight(), stroke);
    return strokeLine(rect.topLeft(), rect.bottomLeft(), stroke)
        .strokeLine(rect.topRight(), rect.bottomRight(), stroke);
}

Graphics &Graphics::strokeRoundRect(const QRectF &rect, qreal cornerSize, const Stroke &stroke) {
    return strokePath(roundRectPath(rect, cornerSize), stroke);
}

Graphics &Graphics::strokePath(const QPainterPath &path, const Stroke &stroke) {
    if (path.isEmpty())
        return *this;
    return append({path.boundingRect(), path, withAlpha(stroke.color, stroke.alpha), stroke.width});
}

Graphics &Graphics::append(Shape shape) {
    const auto ink = shape.color.alpha() > 0 ? shape.extent() : QRectF();
    // Reported twice: here while the node still has its old bounds, and again once they are
    // forgotten. A transparent shape has no ink, so its area is empty.
    _node.damageArea(ink);
    _shapes.push_back(std::move(shape));
    _node.forgetBounds();
    _node.damageArea(ink);
    return *this;
}

std::optional<QRectF> Graphics::bounds() const {
    // Unset means no shapes at all, as opposed to a shape without area.
    std::optional<QRectF> all;
    for (const auto &shape : _shapes)
        all = enclose(all, shape.box);
    return all;
}

QRectF Graphics::inkBounds() const {
    QRectF all;
    for (const auto &shape : _shapes) {
        if (shape.color.alpha() > 0)
            all |= shape.extent();
    }
    return all;
}

bool Graphics::contains(QPointF point) const {
    return std::ranges::any_of(_shapes, [&](const Shape &shape) {
        // Colour plays no part, so invisible shapes are hit too. The cheap test on the extent
        // comes before the costly ones on the path.
        if (!shape.extent().contains(point))
            return false;
        if (shape.path.isEmpty())
            return true;
        if (!shape.strokeWidth)
            return shape.path.contains(point);
        return QPainterPathStroker(QPen(Qt::black, *shape.strokeWidth)).createStroke(shape.path).contains(point);
    });
}

bool Graphics::covers(const QRectF &area) const {
    // One opaque fill has to hide the whole area by itself; two halves that do so together still
    // give false.
    return std::ranges::any_of(_shapes, [&](const Shape &shape) {
        return !shape.strokeWidth && shape.color.alpha() == 255 && shape.box.contains(area)
               && (shape.path.isEmpty() || shape.path.contains(area));
    });
}

void Graphics::paint(QPainter &painter, const QRectF &exposed) const {
    const auto transform = painter.worldTransform();
    // The size of a screen pixel in the node's units: at scale 0.5 the determinant is 0.25 and a
    // pixel is 2 units, so a stroke of width 1 is drawn 2 wide.
    const qreal pixel = 1 / std::sqrt(std::abs(transform.determinant()));
    for (const auto &shape : _shapes) {
        const auto extent = shape.extent();
        // Compared in device pixels, with a pixel to spare for rounding and smoothed edges.
        if (shape.color.alpha() == 0 || extent.isEmpty()
            || !transform.mapRect(extent).adjusted(-1, -1, 1, 1).intersects(exposed))
            continue;
        if (shape.path.isEmpty()) {
            fillOnPixels(painter, extent, shape.color, exposed);
        } else if (shape.strokeWidth) {
            const qreal width = std::max(*shape.strokeWidth, pixel);
            painter.strokePath(shape.path, QPen(shape.color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        } else {
            painter.fillPath(shape.path, shape.color);
        }
    }
}
