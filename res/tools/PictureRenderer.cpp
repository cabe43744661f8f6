/*
 * Paints the layers of a picture over each other on a transparent image. render goes through them
 * in order and paint picks the helper for each kind: SVG text goes to Qt's SVG renderer, plain
 * shapes and text become filled paths, and emoji and cropped icons take a detour over a scratch
 * image. Each helper returns whether it could paint, and the first false makes render give up the
 * whole picture. The helpers take their measurements from the painter's window, so the same code
 * serves the picture and the scratch image.
 */
#include "PictureRenderer.h"

#include <QDebug>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <algorithm>

namespace {

constexpr auto kTextFont = "Noto Sans CJK SC";
constexpr auto kEmojiFont = "Noto Color Emoji";
constexpr int kEmojiPixelSize = 109; // the one size that the font's bitmaps come in
constexpr QSize kScratchSize(256, 256);
constexpr double kRingWidth = 3;
constexpr double kTileCornerShare = 0.3;

// A file that cannot be opened gives empty bytes. For a drawing or an icon these make an invalid
// SVG, so the layer fails.
QByteArray readFile(const QString &fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Cuts from the first opening tag to the end of the last closing one, both included: with the tags
// at 10 and 50, that is 50 + 7 - 10 = 47 bytes.
QByteArray definitionsOf(const QByteArray &svg) {
    const QByteArray endTag = "</defs>";
    const auto start = svg.indexOf("<defs>");
    return svg.mid(start, svg.lastIndexOf(endTag) + endTag.size() - start);
}

QImage transparentImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it must be cleared before anything is blended
    // onto it.
    image.fill(Qt::transparent);
    return image;
}

QRectF centred(const QPainter &painter, QSizeF size) {
    QRectF box({}, size);
    box.moveCenter(QRectF(painter.window()).center());
    return box;
}

// A centred square of the given side; with none given, the largest that fits.
QRectF square(const QPainter &painter, const QString &side) {
    const QRect window = painter.window();
    const double length = side.isEmpty() ? std::min(window.width(), window.height()) : side.toDouble();
    return centred(painter, {length, length});
}

// The smallest rectangle around all pixels that are not fully transparent, and an empty one if
// there are none. Reading the rows as QRgb needs a format with 32 bits a pixel, as
// transparentImage makes.
QRect inkBounds(const QImage &image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) > 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Paints on a scratch image, then scales what was painted, without its margins, to fill the picture.
bool paintCropped(QPainter &painter, const auto &paintSource) {
    QImage scratch = transparentImage(kScratchSize);
    {
        // The inner block ends this painter before the pixels of the scratch image are read.
        QPainter scratchPainter(&scratch);
        paintSource(scratchPainter);
    }
    const QRect ink = inkBounds(scratch);
    // No ink means that the source painted nothing. For a cropped icon this is the one sign of
    // failure, as its callable drops the result of paintSvg.
    if (ink.isEmpty())
        return false;
    // The aspect ratio is kept, so one direction may stay short: ink of 100x50 in a 40x40 picture
    // becomes 40x20 and is drawn at (0, 10).
    const QImage fitted =
        scratch.copy(ink).scaled(painter.window().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(centred(painter, fitted.size()).topLeft().toPoint(), fitted);
    return true;
}

bool paintSvg(QPainter &painter, const QByteArray &svg, const QRectF &box) {
    QSvgRenderer renderer(svg);
    renderer.render(&painter, box);
    return renderer.isValid();
}

bool paintEmoji(QPainter &painter, const QString &emoji) {
    QFont font(kEmojiFont);
    font.setPixelSize(kEmojiPixelSize);
    // Qt silently takes another font for a family that it lacks, so the family is looked up first
    // and the layer fails without it.
    return QFontDatabase::hasFamily(kEmojiFont) && paintCropped(painter, [&](QPainter &scratch) {
               scratch.setFont(font);
               scratch.drawText(scratch.window(), Qt::AlignCenter, emoji);
           });
}

// An unknown colour name or a shape without an outline, such as text of nothing but spaces, counts
// as a failure.
bool fill(QPainter &painter, const QPainterPath &shape, const QColor &colour) {
    painter.fillPath(shape, colour);
    return colour.isValid() && !shape.isEmpty();
}

QPainterPath textShape(const QPainter &painter, const QString &text, int pixelSize) {
    QFont font(kTextFont);
    font.setPixelSize(pixelSize);
    font.setBold(true);
    QPainterPath shape;
    shape.addText({}, font, text);
    // addText puts the baseline at the origin. The shift centres the bounds of the outline itself,
    // not the line height of the font.
    return shape.translated(QRectF(painter.window()).center() - shape.boundingRect().center());
}

QPainterPath discShape(const QRectF &box) {
    QPainterPath shape;
    shape.addEllipse(box);
    return shape;
}

// A QPainterPath fills by the odd-even rule unless told otherwise, so the inner ellipse becomes a
// hole. A box of 40 gets a hole of 34.
QPainterPath ringShape(const QRectF &box) {
    QPainterPath shape = discShape(box);
    shape.addEllipse(box.adjusted(kRingWidth, kRingWidth, -kRingWidth, -kRingWidth));
    return shape;
}

QPainterPath tileShape(const QRectF &box) {
    const double radius = box.width() * kTileCornerShare;
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    return shape;
}

} // namespace

PictureRenderer::PictureRenderer(const QDir &drawings, const QDir &icons)
    : _drawings(drawings), _icons(icons), _sharedParts(definitionsOf(readFile(drawings.filePath("parts.svg")))) {}

std::optional<QImage> PictureRenderer::render(const Picture &picture) const {
    QImage image = transparentImage(picture.size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Layer &layer : picture.layers) {
        if (!paint(painter, layer)) {
            qCritical().noquote() << picture.path + ": cannot paint" << layer.kind << layer.arguments.join(' ');
            return std::nullopt;
        }
    }
    // The return value is made before the locals are destroyed, so without this the painter would
    // still be active on the image as it is handed over.
    painter.end();
    return image;
}

bool PictureRenderer::paint(QPainter &painter, const Layer &layer) const {
    // value() gives an empty string for an argument that is not there. That is how a side can be
    // left out: square then takes the largest that fits.
    const QString first = layer.arguments.value(0);
    const QString second = layer.arguments.value(1);
    const QString third = layer.arguments.value(2);

    if (layer.kind == "drawing")
        return paintSvg(painter, drawing(first), painter.window());
    if (layer.kind == "icon")
        return paintSvg(painter, icon(first, second), square(painter, third));
    if (layer.kind == "cropped")
        return paintCropped(painter,
                            [&](QPainter &scratch) { paintSvg(scratch, icon(first, second), scratch.window()); });
    if (layer.kind == "emoji")
        return paintEmoji(painter, first);
    // toInt gives 0 for a missing or unreadable size, which is turned down before it can reach the
    // font.
    if (layer.kind == "text")
        return third.toInt() > 0 && fill(painter, textShape(painter, first, third.toInt()), QColor(second));
    if (layer.kind == "disc")
        return fill(painter, discShape(square(painter, second)), QColor(first));
    if (layer.kind == "ring")
        return fill(painter, ringShape(square(painter, second)), QColor(first));
    if (layer.kind == "tile")
        return fill(painter, tileShape(square(painter, second)), QColor(first));
    return false;
}

// Qt SVG follows no reference into another file, so the shared parts are pasted in after the opening tag.
QByteArray PictureRenderer::drawing(const QString &name) const {
    QByteArray svg = readFile(_drawings.filePath(name + ".svg"));
    // The call to replace finishes before the arguments of insert are evaluated, so the position
    // fits the shortened text. Searching for the bracket from "<svg" on passes over an XML
    // declaration in front of it.
    if (svg.contains("parts.svg#"))
        svg.replace("parts.svg#", "#").insert(svg.indexOf('>', svg.indexOf("<svg")) + 1, _sharedParts);
    return svg;
}

QByteArray PictureRenderer::icon(const QString &name, const QString &colour) const {
    // Empty bytes make the layer fail, where a wrong colour name pasted into the SVG could go
    // unnoticed.
    if (!QColor(colour).isValid())
        return {};
    return readFile(_icons.filePath(name + ".svg")).replace("currentColor", colour.toUtf8());
}
