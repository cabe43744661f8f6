// Keeps something that is slow to draw, such as text, as pixels at its size on screen. Moving it then costs one copy.
#pragma once

#include <QImage>

#include <functional>
#include <optional>

class QPainter;

class RasterCache {
public:
    // Paints `area` from the cache, calling `draw` (in the same coordinates) when the cache is empty or the scale has
    // changed. What is rotated, mirrored or very large is drawn directly.
    void paint(QPainter &painter, const QRectF &area, const std::function<void(QPainter &)> &draw);
    void clear() { _pixels = {}; }

    // The size of `area` in the painter's device pixels; none when it cannot be copied there upright.
    [[nodiscard]] static std::optional<QSizeF> pixelSize(const QPainter &painter, const QRectF &area);
    // Copies pixels unscaled to the whole pixel nearest to `origin`.
    static void blit(QPainter &painter, QPointF origin, const QImage &pixels);

private:
    QImage _pixels;
    QSizeF _size;
};
