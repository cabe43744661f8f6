// Paints a picture from its layers: drawings, icons, emoji, numerals and plain shapes. docs/resources.md describes
// them.
#pragma once

#include "PictureList.h"

#include <QDir>
#include <QImage>

#include <optional>

class QPainter;

class PictureRenderer {
public:
    PictureRenderer(const QDir &drawings, const QDir &icons);

    // Reports the first layer that it cannot paint, and then gives nothing.
    [[nodiscard]] std::optional<QImage> render(const Picture &picture) const;

private:
    [[nodiscard]] bool paint(QPainter &painter, const Layer &layer) const;
    [[nodiscard]] QByteArray drawing(const QString &name) const;
    [[nodiscard]] QByteArray icon(const QString &name, const QString &colour) const;

    QDir _drawings;
    QDir _icons;
    QByteArray _sharedParts;
};
