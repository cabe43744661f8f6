/*
 * Paints portraits and a sheet of handwriting with QPainter and returns them as encoded bytes.
 * headPicture() prefers an uploaded picture and otherwise has a Portrait paint one from the
 * person's number, so the same number gives the same face every time. A Portrait works from back
 * to front, each shape covering part of the earlier ones, so the order of its steps matters. The
 * steps also share the painter's pen and brush: shapes expect no pen, and whoever sets one must
 * clear it or come last. Painting has to be over before encodePicture() reads the image.
 */
#include "standin/school/Pictures.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace standin {
namespace {

// The coordinates below are written for this size and do not scale with it.
constexpr int kHeadSize = 200;
constexpr std::array<QRgb, 3> kSkins{0xffdcc0, 0xf7cfae, 0xedbf9b};
// Five hair colours against three skins: as 3 and 5 share no factor, the pairs repeat only after
// 15 numbers.
constexpr std::array<QRgb, 5> kHairs{0x2b2523, 0x4a3226, 0x1f2430, 0x63422c, 0x3c3a3d};
constexpr QRgb kFeatures = 0x3a2e2a;

// A head-and-shoulders portrait. Each trait follows the number in its own period, so no two look alike. Pupils get
// a child's round face and straight fringe, the school's tracksuit and the red scarf.
class Portrait {
public:
    // Paints straight into `picture`, which must outlive this object. Switching the pen off leaves
    // the shapes without outlines.
    Portrait(QImage &picture, int number, bool isFemale, bool isPupil)
        : _painter(&picture), _number(number), _isFemale(isFemale), _isPupil(isPupil) {
        _painter.setRenderHint(QPainter::Antialiasing);
        _painter.setPen(Qt::NoPen);
    }

    void draw() {
        // 137 shares no factor with 360, so neighbouring numbers get distant hues and none returns
        // within 360 numbers: 0 gives 205, 1 gives 342, 2 gives 119.
        const int hue = (205 + _number * 137) % 360;
        _painter.fillRect(0, 0, kHeadSize, kHeadSize, QColor::fromHsv(hue, 50, 245));
        if (_isPupil)
            return drawPupil();
        // Comes before shoulders and face because this hair hangs behind them; the fringe follows
        // after the face because it lies on it.
        if (_isFemale)
            drawLongHair();
        drawShoulders(QColor::fromHsv((hue + 20) % 360, 140, 170));
        // The ears are centred on the edge of the face, 100 ± 42, and the face painted next hides
        // their inner halves.
        oval(skin(), {58, 96}, 8, 10);
        oval(skin(), {142, 96}, 8, 10);
        oval(skin(), {100, 90}, 42, 48);
        drawFringe();
        drawFeatures();
    }

private:
    [[nodiscard]] QColor skin() const { return kSkins[_number % kSkins.size()]; }
    [[nodiscard]] QColor hair() const { return kHairs[_number % kHairs.size()]; }

    void oval(const QColor &colour, QPointF centre, double rx, double ry) {
        _painter.setBrush(colour);
        _painter.drawEllipse(centre, rx, ry);
    }

    void polygon(const QColor &colour, const QPolygonF &corners) {
        _painter.setBrush(colour);
        _painter.drawPolygon(corners);
    }

    void drawLongHair() {
        _painter.setBrush(hair());
        // Long hair to the shoulders, a shorter cut, or a knot on top of the head.
        switch (_number % 3) {
        case 0: return _painter.drawRoundedRect(QRectF(46, 36, 108, 140), 52, 52);
        case 1: return _painter.drawRoundedRect(QRectF(45, 34, 110, 108), 50, 50);
        default: return oval(hair(), {100, 28}, 21, 18);
        }
    }

    void drawShoulders(const QColor &colour) {
        // The centre lies below the picture, so only the upper curve shows, from 212 − 64 = 148
        // down. The neck is painted after the white collar to cover its middle.
        oval(colour, {100, 212}, 76, 64);
        polygon(Qt::white, {{{76, 150}, {124, 150}, {100, 190}}});
        oval(skin().darker(108), {100, 142}, 15, 24);
    }

    void drawFringe() {
        // One of 72, 90, 108 and 126, from left to right across the forehead.
        const double parting = 72 + _number % 4 * 18;
        const double hairline = _isFemale ? 54 : 60;
        QPainterPath fringe({56, 96});
        // Over the top of the head from one ear to the other, then back along the forehead through
        // the parting, which closes the outline.
        fringe.cubicTo(38, 12, 162, 12, 144, 96);
        fringe.quadTo(138, hairline + 14, parting, hairline);
        fringe.quadTo(62, hairline + 14, 56, 96);
        _painter.fillPath(fringe, hair());
    }

    void drawFeatures() {
        for (const double side : {-1, 1}) {
            oval(kFeatures, {100 + side * 17, 95}, 3.6, 4.6);
            oval(QColor(255, 120, 110, 56), {100 + side * 26, 111}, 8, 5);
        }
        drawSmile(QRectF(88, 104, 24, 17));
        // Glasses go to the remainders 1 and 4, two numbers out of seven.
        if (_number % 7 % 3 != 1)
            return;
        // The lenses stay clear because drawSmile() has left the brush off, and they are centred
        // on the eyes at 83 and 117. This pen is not cleared again, so nothing without an outline
        // may be drawn afterwards.
        _painter.setPen(QPen(QColor(kFeatures), 2.2));
        _painter.drawRoundedRect(QRectF(70, 85, 26, 20), 8, 8);
        _painter.drawRoundedRect(QRectF(104, 85, 26, 20), 8, 8);
        _painter.drawLine(96, 93, 104, 93);
    }

    void drawSmile(const QRectF &bounds) {
        _painter.setBrush(Qt::NoBrush);
        _painter.setPen(QPen(QColor(0xb5524a), 3, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. From 205 to
        // 335 degrees is centred on 270, the lowest point, which makes a smile.
        _painter.drawArc(bounds, 205 * 16, 130 * 16);
        _painter.setPen(Qt::NoPen);
    }

    void drawPupil() {
        // Pigtails go behind the tracksuit and head, while their ties wait until the fringe is
        // done so that they stay visible.
        if (_isFemale)
            drawPigtails();
        drawTracksuit();
        oval(skin(), {54, 104}, 8, 10);
        oval(skin(), {146, 104}, 8, 10);
        oval(skin(), {100, 98}, 46, 47);
        drawChildsFringe();
        if (_isFemale)
            drawHairTies();
        for (const double side : {-1, 1}) {
            oval(kFeatures, {100 + side * 18, 106}, 5.4, 6.6);
            // The glint sits to the right in both eyes instead of being mirrored, as light from
            // one side would have it.
            oval(Qt::white, {100 + side * 18 + 1.8, 103.6}, 1.9, 1.9);
            oval(QColor(255, 120, 110, 70), {100 + side * 29, 122}, 9, 5.5);
        }
        drawSmile(QRectF(90, 116, 20, 14));
    }

    void drawPigtails() {
        for (const double side : {-1, 1})
            oval(hair(), {100 + side * 50, 128}, 13, 24);
    }

    void drawHairTies() {
        // Multiplied first, then reduced: number 6 gives 426 and so hue 66.
        for (const double side : {-1, 1})
            oval(QColor::fromHsv(_number * 71 % 360, 150, 235), {100 + side * 52, 114}, 5.5, 5.5);
    }

    // A blue and white school tracksuit with the red scarf knotted under the chin.
    void drawTracksuit() {
        const QColor blue(0x2f6fc9);
        const QColor red(0xe0322b);
        oval(blue, {100, 216}, 68, 58);
        // The two stripes mirror each other about x = 100, as do the scarf's ends; a change to one
        // side needs its counterpart.
        polygon(Qt::white, {{{58, 170}, {78, 160}, {98, 196}, {88, 196}}});
        polygon(Qt::white, {{{142, 170}, {122, 160}, {102, 196}, {112, 196}}});
        oval(skin().darker(106), {100, 142}, 12, 14);
        polygon(red, {{{80, 154}, {120, 154}, {111, 166}, {89, 166}}});
        polygon(red, {{{95, 166}, {83, 194}, {97, 191}}});
        polygon(red, {{{105, 166}, {117, 194}, {103, 191}}});
        oval(red.darker(112), {100, 166}, 7, 6);
    }

    void drawChildsFringe() {
        // The fringe ends at 70, 73 or 76, and a larger number brings it closer to the eyes.
        const double edge = 70 + _number % 3 * 3;
        QPainterPath fringe({52, 104});
        fringe.cubicTo(34, 14, 166, 14, 148, 104);
        fringe.lineTo(142, edge + 4);
        fringe.quadTo(121, edge + 8, 100, edge);
        fringe.quadTo(79, edge + 8, 58, edge + 4);
        fringe.closeSubpath();
        _painter.fillPath(fringe, hair());
    }

    QPainter _painter;
    int _number;
    bool _isFemale;
    bool _isPupil;
};

} // namespace

QByteArray headPicture(const Person &person) {
    // An upload wins over the drawn portrait. A negative number stands for no portrait, and then
    // the empty `head` is returned.
    if (!person.head.isEmpty() || person.portrait < 0)
        return person.head;
    // A new image holds undefined pixels; draw() begins by filling all of it.
    QImage picture(kHeadSize, kHeadSize, QImage::Format_RGB32);
    // The temporary Portrait is destroyed at the end of this statement and its painter with it, so
    // the picture is finished when it is encoded.
    Portrait(picture, person.portrait, person.sex != 0, person.isPupil).draw();
    return encodePicture(picture, "PNG");
}

QByteArray answerSheetPicture() {
    constexpr int kRule = 80;
    QImage picture(800, 480, QImage::Format_RGB32);
    picture.fill(0xfdfaf0);
    QPainter painter(&picture);
    QFont font("Noto Sans CJK SC");
    font.setPixelSize(40);
    font.setItalic(true);
    painter.setFont(font);
    // The baselines run from 80 to 400 in steps of `kRule`, each with its rule 12 below. The empty
    // last text yields a ruled line without writing.
    for (int y = kRule; const auto *line : {"解：1 − 1/4 − 2/5", "　= 20/20 − 5/20 − 8/20", "　= 7/20",
                                            "答：还剩全书的 7/20 没有看。", ""}) {
        painter.setPen(QColor(0xc9d8ea));
        painter.drawLine(30, y + 12, picture.width() - 30, y + 12);
        painter.setPen(QColor(0x24408e));
        painter.drawText(60, y, line);
        y += kRule;
    }
    // The painter would otherwise still be at work on the picture while it is being encoded.
    painter.end();
    return encodePicture(picture, "JPEG");
}

QByteArray encodePicture(const QImage &picture, const char *format) {
    // It need not be opened here: Qt opens a closed device for writing when it saves an image.
    QBuffer buffer;
    picture.save(&buffer, format);
    return buffer.data();
}

} // namespace standin
