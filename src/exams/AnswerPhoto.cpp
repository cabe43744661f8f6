/*
 * Scales, turns and crops a photo for the upload, the thumbnail and the larger displays. Each form
 * goes through `scaledInto`, which keeps the photo's proportions; turning a wide photo is a
 * separate step.
 */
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
    // A very long photo would round to nothing: 4000 × 1 fitted into 500 × 500 gives 500 × 0,
    // which is raised here to 500 × 1.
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
    // The square starts at the photo's top left. It keeps the photo's own bytes per line, so that
    // each row skips the pixels to the right of the square.
    const QImage corner(photo.constBits(), side, side, photo.bytesPerLine(), photo.format()); // a view, not a copy
    const auto square = scaledInto(corner, {kSquareSide, kSquareSide});
    const auto node = make<Node>();
    node->setName("thumbnail");
    // The turn comes before the crop, so that the band runs across the photo as it is shown. The
    // copy also gives the picture its own pixels: a corner of exactly 500 × 500 can come back from
    // scaling unchanged, still pointing into `photo`.
    node->add<Picture>((isLandscape(photo) ? scaleRight(square) : square).copy(kThumbnailBand));
    return node;
}

namespace {

Ref<Picture> pictureInto(const QImage &photo, QSize box, AnswerPhoto::Turn turn) {
    const bool isTurned = turn == AnswerPhoto::Turn::Landscape && isLandscape(photo);
    // A photo to be turned is fitted into the box laid on its side: for a box of 1000 × 2000, one
    // of 4000 × 3000 is scaled to 1333 × 1000 and turned to 1000 × 1333.
    return make<Picture>(isTurned ? AnswerPhoto::scaleRight(scaledInto(photo, box.transposed()))
                                  : scaledInto(photo, box));
}

// Counter-scaled, the picture is fitted into the area as the screen shows it, which is larger than the area one way
// wherever the screen's shape is not the design's.
Ref<Node> fittedToScreen(const QImage &photo, const QRectF &area, AnswerPhoto::Turn turn) {
    const auto factors = Stage::instance().aspectCorrection();
    const QSizeF shown(area.width() / factors.width(), area.height() / factors.height());
    const auto picture = Comm::scaleToSmallSize(pictureInto(photo, shown.toSize(), turn));
    picture->centreIn(area);
    return picture;
}

} // namespace

Ref<Node> AnswerPhoto::fitted(const QImage &photo, const QRectF &area, Turn turn) {
    const auto picture = pictureInto(photo, area.size().toSize(), turn);
    picture->centreIn(area);
    return Comm::keepAspect(picture);
}

void AnswerPhoto::showFullScreen(Node &screen, Ref<Node> &layer, const QImage &photo, QRgb ground, Turn turn, Fit fit) {
    // The ground is painted only when the layer is made, so a later call with another `ground`
    // keeps the first colour. A tap takes the layer off the screen, but the caller's `layer` still
    // holds it.
    if (!layer) {
        layer = make<Node>();
        layer->setName("fullScreenPhoto");
        layer->graphics().fillRect(Comm::designArea(), ground);
        layer->on(PointerEvent::Click, layer.get(), &Node::removeFromParent);
    }
    // The photo of the previous call goes first, or the new one would be laid over it.
    layer->removeChildren();
    const auto area = Comm::designArea();
    layer->addChild(fit == Fit::Screen ? fittedToScreen(photo, area, turn) : fitted(photo, area, turn));
    screen.addChild(layer);
}
