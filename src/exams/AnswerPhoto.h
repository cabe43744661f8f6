// The forms in which the photo of a photo question is shown and sent.
#pragma once

#include "platform/display/Node.h"

#include <QImage>

namespace AnswerPhoto {

// A quarter turn clockwise.
[[nodiscard]] QImage scaleRight(const QImage &picture);

// Enlarged or reduced to fit 1920 × 1080, as a JPEG.
[[nodiscard]] QByteArray forUpload(const QImage &photo);

// Whether a photo that is wider than high is shown turned clockwise.
enum class Turn { Landscape, Never };

// The thumbnail is 500 × 250: a band across the photo's first square, stretched with the screen like the panel
// that it lies in.
[[nodiscard]] Ref<Node> thumbnail(const QImage &photo);
// As large as fits the area, and in its middle, kept in shape.
[[nodiscard]] Ref<Node> fitted(const QImage &photo, const QRectF &area, Turn turn = Turn::Landscape);

// What the full-screen photo fills: the design area, drawn narrower or lower where the screen's shape differs from
// it, or the device's screen itself, at the largest scale at which the photo keeps its shape.
enum class Fit { Design, Screen };

// Covers the screen with the photo on a plain ground, until a tap. The layer is made at the first call, kept in
// `layer`, and shown again by the later ones.
void showFullScreen(Node &screen, Ref<Node> &layer, const QImage &photo, QRgb ground = 0, Turn turn = Turn::Landscape,
                    Fit fit = Fit::Design);

} // namespace AnswerPhoto
