// A node's own vector drawing. Shapes accumulate until `clear`; colours are 0xRRGGBB.
#pragma once

#include <QColor>
#include <QPainterPath>

#include <optional>
#include <vector>

class Node;
class QPainter;

struct Stroke {
    QRgb color = 0;
    qreal width = 1; // never thinner than a pixel on screen, so 0 is a hairline
    qreal alpha = 1;
};

// Which corners of a rectangle are rounded.
struct Corners {
    bool topLeft = true;
    bool topRight = true;
    bool bottomRight = true;
    bool bottomLeft = true;
};

// The corner size is the diameter of the rounding.
[[nodiscard]] QPainterPath roundRectPath(const QRectF &rect, qreal cornerSize, Corners corners = {});
[[nodiscard]] QPainterPath circlePath(QPointF centre, qreal radius);

class Graphics {
public:
    explicit Graphics(Node &node) : _node(node) {}

    Graphics &clear();

    // An invisible rectangle that takes touches and counts towards the node's size.
    Graphics &hitRect(const QRectF &rect) { return fillRect(rect, 0, 0); }
    Graphics &fillRect(const QRectF &rect, QRgb color, qreal alpha = 1);
    Graphics &fillRoundRect(const QRectF &rect, qreal cornerSize, QRgb color, qreal alpha = 1);
    Graphics &fillCircle(QPointF centre, qreal radius, QRgb color, qreal alpha = 1);
    // Sub-paths that lie inside one another make holes.
    Graphics &fillPath(const QPainterPath &path, QRgb color, qreal alpha = 1);

    Graphics &strokeLine(QPointF from, QPointF to, const Stroke &stroke);
    Graphics &strokeRect(const QRectF &rect, const Stroke &stroke);
    Graphics &strokeRoundRect(const QRectF &rect, qreal cornerSize, const Stroke &stroke);
    Graphics &strokePath(const QPainterPath &path, const Stroke &stroke);

private:
    friend class Node;

    struct Shape {
        QRectF box;
        QPainterPath path; // empty for a plain rectangle, which is painted on whole pixels
        QColor color;
        std::optional<qreal> strokeWidth;

        [[nodiscard]] QRectF extent() const;
    };

    Graphics &append(Shape shape);
    // The outline of the shapes, and the same with the width of the strokes but without what is transparent.
    [[nodiscard]] std::optional<QRectF> bounds() const;
    [[nodiscard]] QRectF inkBounds() const;
    [[nodiscard]] bool contains(QPointF point) const;
    [[nodiscard]] bool covers(const QRectF &area) const;
    void paint(QPainter &painter, const QRectF &exposed) const;

    Node &_node;
    std::vector<Shape> _shapes;
};

// Unlike `QRectF::united`, this counts rectangles without an area.
[[nodiscard]] QRectF enclose(const std::optional<QRectF> &first, const QRectF &second);
