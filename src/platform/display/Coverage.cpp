/*
 * Cuts an image to a shape and draws strokes into it by working out, pixel by pixel, what share
 * from 0 to 255 is covered. Cutting takes its shares from an antialiased stencil, kept in a cache
 * shared by all calls. A stroke is flattened into segments; each segment notes its shares in a
 * buffer of rows, and the rows are blended into the image once all segments are in. Blending also
 * empties the buffer, which leaves the pen ready for its next stroke.
 */
#include "platform/display/Coverage.h"

#include <QCache>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace Coverage {
namespace {

constexpr qsizetype kStencilCacheBytes = 8 << 20;
// Qt flattens a curve to within half a unit, so curves are flattened at this multiple of their size.
constexpr qreal kCurveFineness = 2;

// Each channel times `share` / 255, two channels at a time.
QRgb scaled(QRgb pixel, uint share) {
    // Divides by 255 with rounding and without a division: 200 at share 128 gives 25728, then
    // 25728 + 100 = 25828, and 25828 >> 8 = 100. A channel's product is at most 65153, so it does
    // not spill into its neighbour 16 bits up.
    const auto pair = [share](uint channels) {
        const uint product = (channels & 0xFF00FF) * share + 0x800080;
        return (product + (product >> 8 & 0xFF00FF)) >> 8 & 0xFF00FF;
    };
    return pair(pixel) | pair(pixel >> 8) << 8;
}

// The image must have 32 bits to a pixel.
QRgb *rowOf(QImage &pixels, int y) {
    return reinterpret_cast<QRgb *>(pixels.scanLine(y));
}

// How much of each pixel the shape covers. The image's offset is its place from the shape's origin.
QImage stencilOf(const QPainterPath &shape) {
    static QCache<QList<qreal>, QImage> cache(kStencilCacheBytes);
    QList<qreal> key;
    // The key is the outline itself, so equal shapes share a stencil wherever they are placed.
    for (int index = 0; index < shape.elementCount(); ++index)
        key << shape.elementAt(index).type << shape.elementAt(index).x << shape.elementAt(index).y;
    if (const auto *known = cache.object(key))
        return *known;

    const auto box = shape.boundingRect().toAlignedRect();
    // At least one pixel, since an empty shape would give a null image that cannot be painted on.
    QImage stencil(box.size().expandedTo({1, 1}), QImage::Format_Alpha8);
    stencil.setOffset(box.topLeft());
    stencil.fill(0);
    QPainter painter(&stencil);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape.translated(-box.topLeft()), Qt::black);
    painter.end();
    // The cache owns its copy and may delete it at once if it exceeds the limit, so the local
    // image is what gets returned.
    cache.insert(key, new QImage(stencil), stencil.sizeInBytes());
    return stencil;
}

// The indexes below `count` from `low` to `high`; the first lies after the last when there are none.
std::pair<int, int> indexesBetween(qreal low, qreal high, int count) {
    // Clamped before rounding, so that far-off values fit an int. With a count of 10, 2.3 to 5.7
    // gives 3 to 5, and 12 to 15 gives 10 to 9, which is none.
    return {qCeil(std::clamp(low, 0.0, qreal(count))), qFloor(std::clamp(high, -1.0, count - 1.0))};
}

} // namespace

void cutTo(QImage &pixels, const QPainterPath &shape, QPoint origin) {
    const auto stencil = stencilOf(shape);
    const QRect box(origin + stencil.offset(), stencil.size());
    for (int y = 0, width = pixels.width(); y < pixels.height(); ++y) {
        auto *const row = rowOf(pixels, y);
        // Null for a row the stencil does not reach; its pixels then get share 0 and are cleared.
        const auto *shares = y >= box.top() && y <= box.bottom() ? stencil.scanLine(y - box.top()) : nullptr;
        for (int x = 0; x < width; ++x) {
            if (const uint share = shares && x >= box.left() && x <= box.right() ? shares[x - box.left()] : 0;
                share < 255)
                row[x] = scaled(row[x], share);
        }
    }
}

Pen::Pen(QImage &pixels) : _pixels(pixels), _covered(size_t(pixels.height())), _reach(_covered.size()) {}

// A pixel takes the most that any segment gives it, so the joins are no darker than the rest.
void Pen::stroke(const QPainterPath &path, QRgb color, qreal width) {
    // Pixel x has its centre at x + 0.5; shifting the line by half lets whole indexes stand for
    // centres.
    const QPointF toCentres(0.5, 0.5);
    for (const auto &line : path.toSubpathPolygons(QTransform::fromScale(kCurveFineness, kCurveFineness))) {
        for (qsizetype next = 1; next < line.size(); ++next)
            cover(line[next - 1] / kCurveFineness - toCentres, line[next] / kCurveFineness - toCentres, width / 2);
    }
    // Control points enclose the curve, and the margin exceeds the reach of `cover`, so no row is
    // left with shares for the next stroke.
    const auto box = path.controlPointRect();
    const auto [top, bottom] = indexesBetween(box.top() - width - 1, box.bottom() + width + 1, _pixels.height());
    for (int y = top; y <= bottom; ++y)
        blendRow(y, color | 0xFF000000);
}

void Pen::cover(QPointF from, QPointF to, qreal radius) {
    if (from.y() > to.y())
        std::swap(from, to);
    const qreal edge = radius + 0.5; // where the share falls to nothing
    const QPointF span = to - from;
    // The lower limit avoids a division by zero when both ends coincide; the segment then becomes
    // a round dot.
    const qreal perLength = 1 / std::max(QPointF::dotProduct(span, span), 1e-9);
    const qreal perHeight = 1 / std::max(span.y(), 1e-9);
    const int width = _pixels.width();
    const auto xAt = [&](qreal y) { return from.x() + span.x() * std::clamp((y - from.y()) * perHeight, 0.0, 1.0); };

    const auto [top, bottom] = indexesBetween(from.y() - edge, to.y() + edge, int(_covered.size()));
    for (int y = top; y <= bottom; ++y) {
        // Only the part of the segment within `edge` rows of this one can touch it, which spares a
        // slanted line its whole bounding box.
        const auto [low, high] = std::minmax({xAt(y - edge), xAt(y + edge)});
        const auto [left, right] = indexesBetween(low - edge, high + edge, width);
        auto &row = _covered[size_t(y)];
        auto &reach = _reach[size_t(y)];
        row.resize(size_t(width));
        reach = {std::min(reach.left, left), std::max(reach.right, right)};
        for (int x = left; x <= right; ++x) {
            const QPointF point = QPointF(x, y) - from;
            const QPointF away = point - span * std::clamp(QPointF::dotProduct(point, span) * perLength, 0.0, 1.0);
            // For a width of 4, `edge` is 2.5: a pixel 1.5 from the line is fully covered, one at
            // 2 gets half, one at 2.5 nothing.
            const qreal share = std::clamp(edge - std::sqrt(QPointF::dotProduct(away, away)), 0.0, 1.0);
            row[size_t(x)] = std::max(row[size_t(x)], uchar(share * 255));
        }
    }
}

void Pen::blendRow(int y, QRgb color) {
    // A row that was not reached has its left after its right, so the loop does not touch its
    // unmade buffer.
    const auto reach = std::exchange(_reach[size_t(y)], {});
    auto *const row = rowOf(_pixels, y);
    for (int x = reach.left; x <= reach.right; ++x) {
        if (const uint share = std::exchange(_covered[size_t(y)][size_t(x)], 0); share > 0)
            row[x] = scaled(color, share) + scaled(row[x], 255 - share);
    }
}

} // namespace Coverage
