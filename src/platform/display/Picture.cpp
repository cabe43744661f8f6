/*
 * Draws a picture by copying pixels that were scaled once to their size on screen, or through the
 * painter's own scaling where RasterCache gives no upright size. The scaled pixels sit in one
 * cache that all pictures share.
 */
#include "platform/display/Picture.h"

#include "platform/display/RasterCache.h"

#include <QCache>
#include <QPainter>

namespace {

constexpr qsizetype kCacheBytes = 32 << 20;

// Scaling well is slow, so each picture is scaled once for each size it has on screen, for all nodes that show it.
QImage scaled(const QImage &image, QSize size) {
    static QCache<std::pair<qint64, std::pair<int, int>>, QImage> cache(kCacheBytes);
    if (size == image.size())
        return image;
    const std::pair key{image.cacheKey(), std::pair{size.width(), size.height()}};
    if (const auto *known = cache.object(key))
        return *known;
    auto result = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // An entry that costs more than the whole limit is deleted by insert at once, so the local
    // copy is returned and not the pointer.
    cache.insert(key, new QImage(result), result.sizeInBytes());
    return result;
}

} // namespace

void Picture::setImage(QImage image) {
    if (image.cacheKey() == _image.cacheKey())
        return;
    const Change change(*this);
    _image = std::move(image);
}

std::optional<QRectF> Picture::contentBounds() const {
    return _image.isNull() ? std::nullopt : std::optional<QRectF>(_image.rect());
}

void Picture::paintContent(QPainter &painter) {
    // A side of 0.4 pixels rounds to 0, which would scale to a null image, so the copy keeps at
    // least 1.
    if (const auto size = RasterCache::pixelSize(painter, _image.rect()))
        RasterCache::blit(painter, {}, scaled(_image, size->toSize().expandedTo({1, 1})));
    else
        painter.drawImage(QPointF(), _image);
}
