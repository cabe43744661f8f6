/*
 * Pure geometry and image work without state: a photo is fitted once, then zoom steps and
 * corrections are computed on its shown rectangle, and the cut is painted from that same
 * rectangle.
 */
#include "personal/CropRules.h"

#include <QPainter>

#include <algorithm>

namespace CropRules {
namespace {

constexpr qreal kLeastZoom = 0.8;
constexpr qreal kMostZoom = 2;
constexpr QSize kHeadSize{200, 200};

QImage onBlack(const QImage &picture, const QRectF &at, QSize size) {
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(at, picture);
    painter.end();
    return canvas;
}

// Each gap is positive where the picture ends short of the window's edge.
qreal closeGap(qreal gapBefore, qreal gapAfter, Prefer prefer) {
    // Moving back by the gap before closes it. Gaps of 30 and 10 give -30 for `TopLeft` and 10 for
    // `BottomRight`; gaps of 30 and -50 give -30 either way.
    if (gapBefore > 0 && (gapAfter <= 0 || prefer == Prefer::TopLeft))
        return -gapBefore;
    return std::max(gapAfter, 0.0);
}

} // namespace

QImage workingCopy(const QImage &photo) {
    const bool turns = photo.width() > photo.height();
    // A wide photo is fitted to the area lying on its side, then turned: 4000 by 3000 becomes 1440
    // by 1080, then 1080 by 1440. `expandedTo` keeps a very thin photo from shrinking to zero
    // pixels.
    const auto size = photo.size().scaled(turns ? kArea.transposed() : kArea, Qt::KeepAspectRatio).expandedTo({1, 1});
    auto fitted = photo.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (turns)
        fitted = fitted.transformed(QTransform().rotate(90));
    return onBlack(fitted, fitted.rect(), fitted.size());
}

qreal zoomed(qreal zoom, qreal step, QSizeF counterScale) {
    const qreal wanted = zoom * step;
    const qreal most = std::max(counterScale.width(), counterScale.height());
    const qreal least = std::min(counterScale.width(), counterScale.height());
    // At zoom 1.9 a step of 1.1 would give 2.09, so 1.9 stays.
    const bool passes = (step > 1 && wanted * most > kMostZoom) || (step < 1 && wanted * least < kLeastZoom);
    return passes ? zoom : wanted;
}

QPointF correction(const QRectF &picture, Prefer prefer) {
    return {closeGap(picture.left() - kWindow.left(), kWindow.right() - picture.right(), prefer),
            closeGap(picture.top() - kWindow.top(), kWindow.bottom() - picture.bottom(), prefer)};
}

QImage cut(const QImage &picture, const QRectF &shownAt) {
    return onBlack(picture, shownAt.translated(-kWindow.topLeft()), kWindow.size().toSize())
        .scaled(kHeadSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace CropRules
