/*
 * Paints an advert banner from a table of texts and colours and from the heads of the school's own
 * teachers. poster() turns the number into an index, then lays down background, heads and texts in
 * that order, all with one painter whose pen, brush and font carry over between the steps. Each
 * banner takes its own three teachers from the school's list, so the list must hold three for
 * every entry of the table.
 */
#include "standin/school/Posters.h"

#include "standin/school/Pictures.h"

#include <QPainter>

#include <array>

namespace standin {
namespace {

// `from` and `to` are the ends of the background's gradient, and `from` also colours the tag's
// text.
struct Poster {
    const char *headline;
    const char *line;
    const char *tag;
    QRgb from;
    QRgb to;
};

constexpr std::array kPosters{
    Poster{"名师直播周", "边做题边听讲，天天都有免费课", "了解详情", 0x1468f0, 0x4fb4ff},
    Poster{"栎川名师资源", "小学到高中，各科精讲随时看", "去逛一逛", 0xf2702e, 0xffb648},
    Poster{"错题不过夜", "回放老师的讲解，一题题弄明白", "上完课就能看", 0x0f9d78, 0x52d6a4},
};
constexpr QSize kSize(1080, 360);
constexpr int kTextX = 72;

struct Seat {
    QPointF centre;
    double radius = 0;
};

// Where the teachers' heads go, back to front.
constexpr std::array kSeats{Seat{{706, 222}, 62}, Seat{{966, 222}, 62}, Seat{{836, 170}, 92}};

void setFont(QPainter &painter, int size, bool bold) {
    QFont font("Noto Sans CJK SC");
    font.setPixelSize(size);
    font.setBold(bold);
    painter.setFont(font);
}

void drawGround(QPainter &painter, const Poster &poster) {
    // Runs from the lower left corner to the upper right.
    QLinearGradient wash(0, kSize.height(), kSize.width(), 0);
    wash.setColorAt(0, poster.from);
    wash.setColorAt(1, poster.to);
    painter.fillRect(QRect({}, kSize), wash);
    painter.setBrush(QColor(255, 255, 255, 26));
    // Pale circles at about a tenth of full opacity; where they overlap, the white adds up.
    for (const auto &[centre, radius] : {Seat{{836, 190}, 250}, {{836, 190}, 170}, {{20, -10}, 120}, {{520, 380}, 80}})
        painter.drawEllipse(centre, radius, radius);
}

void drawHead(QPainter &painter, const Teacher &teacher, const Seat &seat) {
    const auto corner = seat.centre - QPointF(seat.radius, seat.radius);
    const int side = int(2 * seat.radius);
    painter.setBrush(Qt::white);
    painter.drawEllipse(seat.centre, seat.radius + 6, seat.radius + 6);
    // The head becomes a brush, so filling a circle crops it round. A picture that is not square
    // is stretched to a square first.
    painter.setBrush(QImage::fromData(headPicture(teacher)).scaled(side, side, {}, Qt::SmoothTransformation));
    // Without this the brush would be tiled from the canvas corner and the circle would show some
    // other part of the head.
    painter.setBrushOrigin(corner);
    painter.drawEllipse(seat.centre, seat.radius, seat.radius);
}

void drawTexts(QPainter &painter, const Poster &poster) {
    setFont(painter, 28, true);
    // The font has to be set first, because the pill is as wide as the tag in that font plus 32 on
    // either side.
    const QRectF pill(kTextX, 238, painter.fontMetrics().horizontalAdvance(poster.tag) + 64, 58);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.setPen(QColor(poster.from));
    painter.drawText(pill, Qt::AlignCenter, poster.tag);

    // Needed for text, which is drawn with the pen; the tag has left it in the poster's colour.
    painter.setPen(Qt::white);
    setFont(painter, 76, true);
    painter.drawText(kTextX, 136, poster.headline);
    setFont(painter, 32, false);
    painter.drawText(kTextX, 200, poster.line);
}

} // namespace

QByteArray poster(const School &school, int number) {
    if (number < 1 || number > std::ssize(kPosters))
        return {};
    const auto index = size_t(number - 1);
    QImage picture(kSize, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    drawGround(painter, kPosters[index]);
    // Counts down, so that the front seat, drawn last, gets the first teacher of the three: poster
    // 1 seats 2, 1, 0 and poster 2 seats 5, 4, 3. at() throws if the school has too few teachers.
    for (auto teacher = (index + 1) * kSeats.size(); const auto &seat : kSeats)
        drawHead(painter, school.teachers.at(--teacher), seat);
    drawTexts(painter, kPosters[index]);
    painter.end();
    return encodePicture(picture, "JPEG");
}

} // namespace standin
