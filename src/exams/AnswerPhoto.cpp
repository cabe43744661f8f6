#include "exams/AnswerPhoto.h"

#include "core/base/Comm.h"
#include "platform/display/Picture.h"
#include "platform/media/Images.h"

namespace {

constexpr QSize kUploadBox{1920, 1080};
constexpr int kUploadQuality = 40;
constexpr int kSquareSide = 500;
constexpr QRect kThumbnailBand{0, 150, kSquareSide, 250};

bool isLandscape(const QImage &photo) {
    return photo.width() > photo.height();
}

QImage scaledInto(const QImage &photo, QSize box) {
    const auto size = photo.size().scaled(box, Qt::KeepAspectRatio).expandedTo({1, 1});
    return photo.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QImage AnswerPhoto::scaleRight(const QImage &picture) {
    return picture.transformed(QTransform().rotate(90));
}

QByteArray AnswerPhoto::forUpload(const QImage &photo) {
    return Images::encodeJpeg(scaledInto(photo, kUploadBox), kUploadQuality);
}

Ref<Node> AnswerPhoto::thumbnail(const QImage &photo) {
    const int side = std::min(photo.width(), photo.height());
    const QImage corner(photo.constBits(), side, side, photo.bytesPerLine(), photo.format()); // a view, not a copy
    const auto square = scaledInto(corner, {kSquareSide, kSquareSide});
    const auto node = make<Node>();
    node->setName("thumbnail");
    node->add<Picture>((isLandscape(photo) ? scaleRight(square) : square).copy(kThumbnailBand));
    return Comm::keepAspect(node);
}

Ref<Node> AnswerPhoto::fitted(const QImage &photo, const QRectF &area, Turn turn) {
    const auto box = area.size().toSize();
    const bool isTurned = turn == Turn::Landscape && isLandscape(photo);
    const auto picture =
        make<Picture>(isTurned ? scaleRight(scaledInto(photo, box.transposed())) : scaledInto(photo, box));
    picture->centreIn(area);
    return Comm::keepAspect(picture);
}

void AnswerPhoto::showFullScreen(Node &screen, Ref<Node> &layer, const QImage &photo, QRgb ground, Turn turn) {
    if (!layer) {
        layer = make<Node>();
        layer->setName("fullScreenPhoto");
        layer->graphics().fillRect(Comm::designArea(), ground);
        layer->on(PointerEvent::Click, layer.get(), &Node::removeFromParent);
    }
    layer->removeChildren();
    layer->addChild(fitted(photo, Comm::designArea(), turn));
    screen.addChild(layer);
}
