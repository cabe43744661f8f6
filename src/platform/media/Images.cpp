#include "platform/media/Images.h"

#include "platform/events/Async.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace {

constexpr qint64 kMostPixels = 64'000'000;
constexpr int kMostMegabytes = 256;

// Told by content here, so that no other of Qt's decoders ever sees outside data.
QByteArray formatOf(const QByteArray &bytes) {
    for (const auto &[magic, format] :
         {std::pair{"\x89PNG", "png"}, {"\xFF\xD8", "jpeg"}, {"GIF8", "gif"}, {"BM", "bmp"}}) {
        if (bytes.startsWith(magic))
            return format;
    }
    return {};
}

QByteArray encode(const QImage &image, const char *format, int quality) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, format, quality) ? buffer.data() : QByteArray();
}

} // namespace

QImage Images::decode(const QByteArray &bytes, QSize fitInto) {
    [[maybe_unused]] static const bool limited = (QImageReader::setAllocationLimit(kMostMegabytes), true);
    const auto format = formatOf(bytes);
    if (format.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true); // a photo taken upright is stored turned, with a note of how to turn it back

    // A picture too large to hold is refused before it is decoded, so that a photo cannot exhaust the memory.
    const auto size = reader.size();
    if (size.isEmpty() || qint64(size.width()) * size.height() > kMostPixels)
        return {};
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        fitInto.transpose();
    if (!fitInto.isEmpty() && size.boundedTo(fitInto) != size)
        reader.setScaledSize(size.scaled(fitInto, Qt::KeepAspectRatio).expandedTo({1, 1}));

    const auto image = reader.read();
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

void Images::decodeLater(QByteArray bytes, Callback<QImage> done, QSize fitInto) {
    runInBackground([bytes = std::move(bytes), fitInto] { return decode(bytes, fitInto); }, std::move(done));
}

QByteArray Images::encodeJpeg(const QImage &image, int quality) {
    if (!image.hasAlphaChannel())
        return encode(image, "jpeg", quality);
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, image);
    return encode(opaque, "jpeg", quality);
}

QByteArray Images::encodePng(const QImage &image) {
    return encode(image, "png", -1);
}
