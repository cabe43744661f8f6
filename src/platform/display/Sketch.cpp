/*
 * Strokes outlines into horizontal bands of pixels and paints by copying the bands that show. Each
 * band counts the outlines it has dealt with, so after an append it strokes only the new ones, and
 * only when it is next painted. Band pixels depend on the scale and on the extent, so a change of
 * either drops them all, as does removing an outline.
 */
#include "platform/display/Sketch.h"

#include "platform/display/Coverage.h"
#include "platform/display/RasterCache.h"

#include <QPainter>
#include <QtMath>

namespace {

constexpr int kBandHeight = 128;

// The thickness is not scaled with the path, so its half is added after mapping; the extra pixel
// leaves room for soft edges. Thickness 4 at density 2 reaches 5 pixels.
QRectF pixelsOf(const Sketch::Outline &outline, const QTransform &toPixels, qreal density) {
    const qreal reach = outline.thickness * density / 2 + 1;
    return toPixels.mapRect(outline.path.controlPointRect()).adjusted(-reach, -reach, reach, reach);
}

// The sheet's units that an outline covers, with room for its thickness at any scale that the sheet is likely to be
// shown at.
QRectF unitsOf(const Sketch::Outline &outline) {
    const qreal reach = std::max(outline.thickness, 1) * 2;
    return outline.path.controlPointRect().adjusted(-reach, -reach, reach, reach);
}

} // namespace

Sketch::Sketch(QSizeF size) : _size(size), _extent({}, size) {
    setTouchable(false);
}

void Sketch::append(Outline outline) {
    const auto &added = _outlines.emplace_back(std::move(outline));
    takeIn(added);
    repaintUnder(added);
}

void Sketch::removeLast() {
    if (_outlines.empty())
        return;
    // Needs the outline, so it comes before the pop.
    repaintUnder(_outlines.back());
    _outlines.pop_back();
    // A stroke cannot be taken out of pixels that others share, so the bands start again from the
    // first outline.
    _bands.clear();
    fitExtent();
}

void Sketch::clear() {
    const Change change(*this);
    _outlines.clear();
    _bands.clear();
    _extent = QRectF({}, _size);
}

void Sketch::takeIn(const Outline &outline) {
    if (outline.path.isEmpty())
        return;
    const auto extent = _extent.united(unitsOf(outline));
    // Growth is the costly case. On a 100 by 100 sheet, a line of thickness 3 reaches 6 units
    // around its path: ending at 50 it changes nothing, ending at 98 it widens the sheet to 104.
    if (extent == _extent)
        return;
    const Change change(*this);
    _extent = extent;
    _bands.clear(); // cut to the former extent
}

// Leaves the bands alone, so the caller must have cleared them.
void Sketch::fitExtent() {
    QRectF extent({}, _size);
    for (const auto &outline : _outlines) {
        if (!outline.path.isEmpty())
            extent = extent.united(unitsOf(outline));
    }
    if (extent == _extent)
        return;
    const Change change(*this);
    _extent = extent;
}

void Sketch::repaintUnder(const Outline &outline) {
    if (!onStage() || outline.path.isEmpty())
        return;
    // The margin is in screen pixels, so the area is widened on screen and then mapped back to the
    // sheet's units.
    const auto toScreen = globalTransform();
    damageArea(toScreen.inverted().mapRect(pixelsOf(outline, toScreen, 1)));
}

void Sketch::paintContent(QPainter &painter) {
    const auto toScreen = painter.worldTransform();
    const qreal density = painter.device()->devicePixelRatioF();
    // The position is left out, so moving the sheet keeps its bands; only a new scale or density
    // drops them.
    const auto toPixels = QTransform::fromScale(toScreen.m11() * density, toScreen.m22() * density);
    if (std::exchange(_toPixels, toPixels) != toPixels)
        _bands.clear();

    const auto shown = toPixels.mapRect(globalTransform().inverted().mapRect(shownArea(_extent)));
    const auto origin = (toScreen.map(QPointF()) * density).toPoint();
    // blit multiplies by the density again, so whole pixel positions pass through it unchanged.
    painter.setWorldTransform(QTransform::fromScale(1 / density, 1 / density));
    // Rounds down, not towards zero: a sheet that grew upwards to pixel -10 starts in band -1,
    // which covers -128 to -1.
    for (int index = qFloor(shown.top() / kBandHeight); index * kBandHeight < shown.bottom(); ++index) {
        auto &band = _bands[index];
        catchUp(band, index, density);
        RasterCache::blit(painter, origin + band.origin, band.pixels);
    }
    painter.setWorldTransform(toScreen);
}

void Sketch::catchUp(Band &band, int index, qreal density) const {
    const auto sheet = _toPixels.mapRect(_extent).toAlignedRect();
    const QRect area = QRect(sheet.left(), index * kBandHeight, sheet.width(), kBandHeight) & sheet;
    const auto toBand = _toPixels * QTransform::fromTranslate(-area.x(), -area.y());
    std::optional<Coverage::Pen> pen;
    // Outlines that miss the band are counted too, so they are not tested again. Going in order
    // keeps later outlines on top.
    for (; band.outlinesDrawn < _outlines.size(); ++band.outlinesDrawn) {
        const auto &[path, color, thickness] = _outlines[band.outlinesDrawn];
        if (path.isEmpty() || !pixelsOf(_outlines[band.outlinesDrawn], _toPixels, density).intersects(area))
            continue;
        if (band.pixels.isNull()) {
            band.pixels = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
            band.pixels.fill(Qt::transparent);
            band.origin = area.topLeft();
        }
        if (!pen)
            pen.emplace(band.pixels);
        pen->stroke(toBand.map(path), color, std::max(thickness, 1) * density);
    }
}
