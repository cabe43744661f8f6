// A question clip: an SVG drawing or a PNG or JPEG picture, told apart by content. It is display only and reaches
// neither files nor the network. Unscaled, the node has the clip's natural size.
//
//     Clip::load(bytes, {this, [](Ref<Clip> clip) { if (clip) clip->scaleToWidth(1080); }});
#pragma once

#include "platform/display/Node.h"

class Clip final : public Node {
public:
    // Answers later on the loop: with the clip, or with null when the bytes hold none that is safe to show.
    static void load(QByteArray bytes, Callback<Ref<Clip>> done);

    // An empty clip.
    Clip();

    [[nodiscard]] QSizeF naturalSize() const { return _naturalSize; }
    // Keeps the proportions.
    void scaleToWidth(qreal width);

private:
    QSizeF _naturalSize{0, 0};
};
