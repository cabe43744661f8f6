// A node that shows pixels, one unit to a pixel. Pictures share their pixels; one without any is a valid empty node.
// A touch on a picture has its parent as the target.
#pragma once

#include "platform/display/Node.h"

#include <QImage>

class Picture : public Node {
public:
    explicit Picture(QImage image = {}) : _image(std::move(image)) {}

    [[nodiscard]] const QImage &image() const { return _image; }
    // Keeps the scale, so the node's size follows the new pixels.
    void setImage(QImage image);

protected:
    [[nodiscard]] std::optional<QRectF> contentBounds() const override;
    void paintContent(QPainter &painter) override;
    [[nodiscard]] bool isContentOpaque() const override { return !_image.isNull() && !_image.hasAlphaChannel(); }
    [[nodiscard]] Node *contentTarget() override { return parent(); }

private:
    QImage _image;
};
