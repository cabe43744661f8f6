/*
 * Builds whiteboard commands as plain lists of values and sends nothing itself. A drawing starts
 * with "draw", the kind of shape (0 line, 1 circle, 2 pen), the color and the thickness, and its
 * coordinates follow. handwriting() goes through a text letter by letter, and penCommand() scales
 * each stroke of a glyph from the grid to board units.
 */
#include "standin/classroom/Handwriting.h"

#include <QHash>

namespace standin {
namespace {

constexpr double kCell = 4.5;
constexpr double kAdvance = 6 * kCell;
// Shifts a point to the left by this share of its depth, so letters lean to the right: 36 units
// down, the shift is 4.32.
constexpr double kSlant = 0.12;
constexpr int kThickness = 3;
constexpr double kCircleUnit = 10;

// A glyph's strokes lie between commas, and a stroke's points are digit pairs on a grid 4 wide and 8 high. The board
// rounds every bend, so a sharp one names its point twice.
const QHash<QChar, QString> kGlyphs{
    {' ', ""},
    {'0', "20 01 07 28 47 41 20"},
    {'1', "11 20 20 28"},
    {'2', "02 10 30 42 25 08 08 48"},
    {'3', "01 20 42 14 14 45 47 28 07"},
    {'4', "30 06 06 46,30 38"},
    {'5', "10 04 04 33 46 28 07,10 40"},
    {'6', "30 02 07 28 47 44 14 05"},
    {'7', "00 40 40 18"},
    {'8', "41 20 01 03 45 47 28 07 05 43 41"},
    {'9', "42 30 00 03 24 42 42 38"},
    {'A', "08 20 20 48,15 35"},
    {'B', "00 08,00 40 43 14 14 44 48 08"},
    {'C', "41 20 01 07 28 47"},
    {'D', "00 08,00 41 47 08"},
    {'+', "04 44,22 26"},
    {'-', "04 44"},
    {'=', "03 43,05 45"},
    {'/', "40 08"},
    {'.', "27 28"},
    {',', "27 19"},
    {u'√', "04 18 18 60"},
    {u'×', "01 47,41 07"},
};

Value penCommand(const QString &stroke, QPointF corner, QRgb color) {
    auto points = stroke.split(' ');
    points.append(points.constLast()); // the board's pen stops short of its last point
    auto command = Value::list({"draw", 2, color, kThickness});
    for (const auto &point : points) {
        // With the corner at (100, 200), the point "48" lies 8 × 4.5 = 36 down, so y is 236 and x
        // is 100 + 18 - 4.32 = 113.68.
        const double down = point[1].digitValue() * kCell;
        command.push(corner.x() + point[0].digitValue() * kCell - down * kSlant);
        command.push(corner.y() + down);
    }
    return command;
}

} // namespace

Value::Items handwriting(const QString &text, QPointF corner, QRgb color) {
    Value::Items commands;
    for (const QChar letter : text) {
        // One unknown letter discards the strokes made so far, so a caller gets the whole line or
        // none of it.
        if (!kGlyphs.contains(letter))
            return {};
        // A space has an empty entry, and skipping empty parts keeps it from reaching
        // penCommand(), which needs at least one point.
        for (const auto &stroke : kGlyphs[letter].split(',', Qt::SkipEmptyParts))
            commands.push_back(penCommand(stroke, corner, color));
        // A grid of 4 cells takes 18 of the 27 units, which leaves a gap of 9 between letters. A
        // space moves on by 13.5.
        corner.rx() += letter == ' ' ? kAdvance / 2 : kAdvance;
    }
    return commands;
}

Value lineCommand(QPointF from, QPointF to, QRgb color) {
    return Value::list({"draw", 0, color, kThickness, from.x(), from.y(), to.x(), to.y()});
}

Value circleCommand(QPointF centre, double radius, QRgb color) {
    return Value::list({"draw", 1, color, kThickness, centre.x(), centre.y(), radius / kCircleUnit, 0});
}

Value undoCommand() {
    return Value::list({"rubber", "rubber_undo"});
}

Value clearCommand() {
    return Value::list({"rubber", "rubber_clear"});
}

} // namespace standin
