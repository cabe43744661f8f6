// Decoding and encoding of pictures. Whatever is not a PNG, JPEG, GIF or BMP of a sane size gives a null image.
#pragma once

#include "platform/events/Owner.h"

#include <QImage>

namespace Images {

// A photo is turned upright. With `fitInto`, a larger picture is scaled down to it, which is quick for a JPEG.
[[nodiscard]] QImage decode(const QByteArray &bytes, QSize fitInto = {});
// The same on a worker thread; the result comes later on the loop.
void decodeLater(QByteArray bytes, Callback<QImage> done, QSize fitInto = {});

// Transparent parts turn white in a JPEG.
[[nodiscard]] QByteArray encodeJpeg(const QImage &image, int quality = 80);
[[nodiscard]] QByteArray encodePng(const QImage &image);

} // namespace Images
