// Smooth edges, applied straight to premultiplied pixels. QPainter can do both of these, but it shares every smoothed
// shape out among worker threads and waits for them, which for a small shape takes far longer than the drawing.
#pragma once

#include <QImage>
#include <QPainterPath>

#include <vector>

namespace Coverage {

// Clears the pixels outside `shape`, whose own origin lies at `origin`.
void cutTo(QImage &pixels, const QPainterPath &shape, QPoint origin);

// Draws opaque lines with round ends and joins.
class Pen {
public:
    explicit Pen(QImage &pixels);

    void stroke(const QPainterPath &path, QRgb color, qreal width);

private:
    // The columns of one row that the stroke has reached so far.
    struct Reach {
        int left = INT_MAX;
        int right = -1;
    };

    void cover(QPointF from, QPointF to, qreal radius);
    void blendRow(int y, QRgb color);

    QImage &_pixels;
    std::vector<std::vector<uchar>> _covered; // by row; a row is made when it is first reached
    std::vector<Reach> _reach;
};

} // namespace Coverage
