/*
 * Holds the strokes and cut-outs of Coverage against what QPainter draws for the same path. Both
 * sides work on equal sheets of 80 by 60 pixels, and the largest difference in a single byte must
 * stay within the tolerance for edges.
 */
#include "platform/display/Coverage.h"

#include "platform/display/Graphics.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The alpha byte is zero, but QColor ignores it when made from a QRgb, so the sheets and pens made
// from this are opaque.
constexpr QRgb kInk = 0x1257C4;
constexpr int kEdgeTolerance = 90; // two ways of smoothing differ along an edge, by about a third of a pixel

QImage sheet(QColor color) {
    QImage image(80, 60, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

QImage painted(const std::function<void(QPainter &)> &draw) {
    auto image = sheet(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return image;
}

int largestDifference(const QImage &first, const QImage &second) {
    int largest = 0;
    // Walks the raw bytes of both images, so they must have the same size and format, as those
    // from sheet() do. Alpha counts like a colour.
    for (qsizetype at = 0; at < first.sizeInBytes(); ++at)
        largest = std::max(largest, std::abs(first.bits()[at] - second.bits()[at]));
    return largest;
}

QPainterPath through(const QPolygonF &points) {
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

TEST(Coverage, StrokesLookLikeThePaintersAlsoWhereTheyLeaveTheSheet) {
    // The fifth path crosses the sheet from far outside, the sixth lies wholly to its left and
    // leaves the wanted picture empty, and the circle reaches x 95, beyond the right edge at 80.
    const std::pair<QPainterPath, qreal> strokes[] = {
        {through({{10, 20}, {70, 20}}), 4},
        {through({{40.3, 55}, {40.3, 5}}), 3},
        {through({{5, 50}, {30, 8}, {33, 52}}), 2},
        {through({{75, 10}, {5, 12}}), 9},
        {through({{-900, -700}, {900, 720}}), 5},
        {through({{-50, 10}, {-20, 200}}), 3},
        {circlePath({70, 30}, 25), 3},
    };
    for (const auto &[path, width] : strokes) {
        auto drawn = sheet(Qt::transparent);
        Coverage::Pen pen(drawn);
        pen.stroke(through({{0, 0}, {80, 60}}), 0xFF0000, 6); // which must leave nothing behind in the pen
        drawn.fill(Qt::transparent);
        pen.stroke(path, kInk, width);
        // The caps and joins must be round here, because the pen's strokes are expected to end and
        // bend that way.
        const QPen round(QColor(kInk), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        const auto wanted = painted([&](QPainter &painter) { painter.strokePath(path, round); });
        EXPECT_LE(largestDifference(drawn, wanted), kEdgeTolerance) << "from x " << path.elementAt(0).x;
    }
}

TEST(Coverage, CuttingKeepsWhatLiesInsideTheShapeWhereverThatIs) {
    const auto shape = circlePath({3, 4}, 20);
    // With its centre at (3, 4) from the origin, the circle of radius 20 lies around (43, 34)
    // within the sheet, around (-2, 59) across the lower left corner, and around (303, 4) wholly
    // outside, where the cut must leave nothing.
    for (const QPoint origin : {QPoint(40, 30), QPoint(-5, 55), QPoint(300, 0)}) {
        auto cut = sheet(QColor(kInk));
        Coverage::cutTo(cut, shape, origin);
        const auto wanted =
            painted([&](QPainter &painter) { painter.fillPath(shape.translated(origin), QColor(kInk)); });
        EXPECT_LE(largestDifference(cut, wanted), kEdgeTolerance) << "at x " << origin.x();
    }
}

} // namespace
