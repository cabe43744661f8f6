#include "platform/display/Sketch.h"

#include "platform/display/Coverage.h"
#include "platform/display/RasterCache.h"

#include <QPainter>
#include <QtMath>

namespace {

constexpr int kBandHeight = 128;

QRectF pixelsOf(const Sketch::Outline &outline, const QTransform &toPixels, qreal density) {
    const qreal reach = outline.thickness * density / 2 + 1;
    return toPixels.mapRect(outline.path.controlPointRect()).adjusted(-reach, -reach, reach, reach);
}

} // namespace

Sketch::Sketch(QSizeF size) : _size(size) {
    setTouchable(false);
}

void Sketch::append(Outline outline) {
    repaintUnder(_outlines.emplace_back(std::move(outline)));
}

void Sketch::removeLast() {
    if (_outlines.empty())
        return;
    repaintUnder(_outlines.back());
    _outlines.pop_back();
    _bands.clear();
}

void Sketch::clear() {
    const Change change(*this);
    _outlines.clear();
    _bands.clear();
}

void Sketch::repaintUnder(const Outline &outline) {
    if (!onStage() || outline.path.isEmpty())
        return;
    const auto toScreen = globalTransform();
    damageArea(toScreen.inverted().mapRect(pixelsOf(outline, toScreen, 1)));
}

void Sketch::paintContent(QPainter &painter) {
    const auto toScreen = painter.worldTransform();
    const qreal density = painter.device()->devicePixelRatioF();
    const auto toPixels = QTransform::fromScale(toScreen.m11() * density, toScreen.m22() * density);
    if (std::exchange(_toPixels, toPixels) != toPixels)
        _bands.clear();

    const QRectF sheet({}, _size);
    const auto shown = toPixels.mapRect(globalTransform().inverted().mapRect(shownArea(sheet)));
    const auto origin = (toScreen.map(QPointF()) * density).toPoint();
    painter.setWorldTransform(QTransform::fromScale(1 / density, 1 / density));
    for (int index = qFloor(shown.top() / kBandHeight); index * kBandHeight < shown.bottom(); ++index) {
        auto &band = _bands[index];
        catchUp(band, index, density);
        RasterCache::blit(painter, origin + QPoint(0, index * kBandHeight), band.pixels);
    }
    painter.setWorldTransform(toScreen);
}

void Sketch::catchUp(Band &band, int index, qreal density) const {
    const QRect area =
        QRect(0, index * kBandHeight, INT_MAX, kBandHeight) & _toPixels.mapRect(QRectF({}, _size)).toAlignedRect();
    const auto toBand = _toPixels * QTransform::fromTranslate(-area.x(), -area.y());
    std::optional<Coverage::Pen> pen;
    for (; band.outlinesDrawn < _outlines.size(); ++band.outlinesDrawn) {
        const auto &[path, color, thickness] = _outlines[band.outlinesDrawn];
        if (path.isEmpty() || !pixelsOf(_outlines[band.outlinesDrawn], _toPixels, density).intersects(area))
            continue;
        if (band.pixels.isNull()) {
            band.pixels = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
            band.pixels.fill(Qt::transparent);
        }
        if (!pen)
            pen.emplace(band.pixels);
        pen->stroke(toBand.map(path), color, std::max(thickness, 1) * density);
    }
}
