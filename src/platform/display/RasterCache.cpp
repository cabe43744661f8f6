/*
 * Paints slow content through an image kept at device resolution. paint asks pixelSize for the
 * size on screen, redraws the image when that differs from the last one, and lets blit copy it;
 * without a size it draws straight to the painter, clipped to the area.
 */
#include "platform/display/RasterCache.h"

#include <QPainter>
#include <QtMath>

namespace {

constexpr qreal kMostPixels = 5'000'000;

} // namespace

void RasterCache::paint(QPainter &painter, const QRectF &area, const std::function<void(QPainter &)> &draw) {
    if (area.isEmpty())
        return;
    const auto size = pixelSize(painter, area);
    if (!size) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
        draw(painter);
        return painter.restore();
    }
    // A change of content at the same size goes unnoticed here, so the owner must call clear
    // first.
    if (_pixels.isNull() || _size != *size) {
        _size = *size;
        // Rounded up while the scale below stays exact: 10.4 pixels get 11 columns, so the last
        // fraction is not cut off.
        _pixels = QImage(qCeil(size->width()), qCeil(size->height()), QImage::Format_ARGB32_Premultiplied);
        _pixels.fill(Qt::transparent);
        QPainter aside(&_pixels);
        aside.setRenderHints(painter.renderHints());
        aside.scale(size->width() / area.width(), size->height() / area.height());
        aside.translate(-area.topLeft());
        draw(aside);
    }
    blit(painter, area.topLeft(), _pixels);
}

std::optional<QSizeF> RasterCache::pixelSize(const QPainter &painter, const QRectF &area) {
    const auto &transform = painter.worldTransform();
    const auto size =
        QSizeF(area.width() * transform.m11(), area.height() * transform.m22()) * painter.device()->devicePixelRatioF();
    // Mirroring makes a side negative, which counts as empty.
    if (transform.isRotating() || size.isEmpty() || size.width() * size.height() > kMostPixels)
        return std::nullopt;
    return size;
}

void RasterCache::blit(QPainter &painter, QPointF origin, const QImage &pixels) {
    const auto transform = painter.worldTransform();
    const qreal density = painter.device()->devicePixelRatioF();
    // Undoes the density, so that one image pixel lands on one device pixel. An origin mapped to
    // 10.3 at density 1.5 is 15.45, so the copy starts at pixel 15.
    painter.setWorldTransform(QTransform::fromScale(1 / density, 1 / density));
    const bool isSmooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false); // it would keep Qt from its quick copy
    painter.drawImage((transform.map(origin) * density).toPoint(), pixels);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, isSmooth);
    painter.setWorldTransform(transform);
}
