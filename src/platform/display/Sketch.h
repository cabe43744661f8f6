// A sheet of outlines whose thickness is in screen pixels at any scale. They are kept as pixels too, so adding one
// costs the same however many the sheet already holds. The sheet starts at its given size and grows to take in every
// outline, wherever it lies.
#pragma once

#include "platform/display/Node.h"

#include <QImage>

#include <map>

class Sketch final : public Node {
public:
    struct Outline {
        QPainterPath path;
        QRgb color = 0;
        int thickness = 1;
    };

    explicit Sketch(QSizeF size);

    // The given size, and as much more as the outlines reach, in the sheet's own units.
    [[nodiscard]] const QRectF &extent() const { return _extent; }

    [[nodiscard]] const std::vector<Outline> &outlines() const { return _outlines; }
    void append(Outline outline);
    void removeLast();
    void clear();

protected:
    [[nodiscard]] std::optional<QRectF> contentBounds() const override { return _extent; }
    void paintContent(QPainter &painter) override;

private:
    // A strip of the sheet's pixels, brought up to date when it is shown. It has none until an outline crosses it.
    struct Band {
        QImage pixels;
        QPoint origin; // of the pixels, from the sheet's origin
        size_t outlinesDrawn = 0;
    };

    void repaintUnder(const Outline &outline);
    void takeIn(const Outline &outline);
    void fitExtent();
    void catchUp(Band &band, int index, qreal density) const;

    QSizeF _size;
    QRectF _extent;
    std::vector<Outline> _outlines;
    QTransform _toPixels;
    std::map<int, Band> _bands;
};
