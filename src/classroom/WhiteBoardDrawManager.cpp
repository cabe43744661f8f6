/*
 * Turns whiteboard commands into strokes on a `Whiteboard`. `drawEncoded` parses a single command
 * and `drawToWhiteBoardSp` picks the commands out of a history; both lead to `replayDraw`, which
 * adds a stroke, removes the last or removes them all. `pathOf` checks a command's numbers before
 * it builds a path from them. Nothing is remembered here: the strokes live in the board's sketch,
 * so commands must be carried out in the order they were given.
 */
#include "classroom/WhiteBoardDrawManager.h"

#include "platform/data/Json.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The first pair is at 4 and 5, what follows at 6 and 7: a line's end point, or a figure's scale
// and its turn in degrees.
enum Position { kName, kKind, kColor, kThickness, kStart, kFurther = kStart + 2 };
enum Kind { kLine, kCircle, kPen };

constexpr qreal kCircleRadius = 10;
constexpr qreal kPolygonRadius = 20;
constexpr int kMostCorners = 999;
constexpr int kThickest = 255;
constexpr qreal kLargestNumber = 1e6; // far outside the board, and still cheap to stroke

QPointF pairAt(const Value &command, int position) {
    return {command[position].toNumber(), command[position + 1].toNumber()};
}

// `end` is exclusive. NaN needs its own test, since it compares false with any limit; infinity
// fails the limit.
bool areNumbersSound(const Value &command, int end) {
    for (int position = kStart; position < end; ++position) {
        if (const auto number = command[position].toNumber(); std::isnan(number) || std::abs(number) > kLargestNumber)
            return false;
    }
    return true;
}

QPainterPath line(const Value &command) {
    QPainterPath path(pairAt(command, kStart));
    path.lineTo(pairAt(command, kFurther));
    return path;
}

// Curves from midpoint to midpoint, with the points themselves as controls.
QPainterPath pen(const Value &command) {
    QPainterPath path(pairAt(command, kStart));
    // Each step needs two whole pairs. The points (10, 10), (20, 20), (40, 20) make one step: a
    // curve with control (20, 20) that ends at (30, 20), halfway to the last point. With fewer
    // than three points the path has no curve.
    for (int position = kFurther; position + 3 < command.size(); position += 2) {
        const auto control = pairAt(command, position);
        // A step towards a point with a coordinate of 0 or less is left out, and the next curve
        // goes on from where the last one ended.
        if (const auto next = pairAt(command, position + 2); next.x() > 0 && next.y() > 0)
            path.quadTo(control, (control + next) / 2);
    }
    return path;
}

// Called with 3 corners or more. Starts at angle 0 and takes the others in falling order: for 4
// corners 270, 180 and 90 degrees.
QPainterPath polygon(int corners) {
    QPainterPath path({kPolygonRadius, 0});
    for (int corner = corners - 1; corner > 0; --corner) {
        const qreal angle = 2 * std::numbers::pi * corner / corners;
        path.lineTo(kPolygonRadius * QPointF(std::cos(angle), std::sin(angle)));
    }
    path.closeSubpath();
    return path;
}

QPainterPath placed(const QPainterPath &figure, const Value &command) {
    const auto centre = pairAt(command, kStart);
    const qreal scale = command[kFurther].toNumber();
    const qreal degrees = command[kFurther + 1].toNumber();
    // The calls act on the points from last to first: the figure is scaled and turned about its
    // own origin, then moved. Another order would swing it around the board's corner or scale its
    // place.
    return QTransform::fromTranslate(centre.x(), centre.y()).rotate(degrees).scale(scale, scale).map(figure);
}

// A pen stroke is checked to its end, the other kinds only in the four numbers they use. The limit
// on `kind` also bounds a polygon's corners.
QPainterPath pathOf(const Value &command) {
    const int kind = command[kKind].toInt();
    if (kind < 0 || kind > kMostCorners || !areNumbersSound(command, kind == kPen ? command.size() : kFurther + 2))
        return {};
    switch (kind) {
    case kLine: return line(command);
    case kCircle: return placed(circlePath({}, kCircleRadius), command);
    case kPen: return pen(command);
    default: return placed(polygon(kind), command);
    }
}

} // namespace

bool WhiteBoardDrawManager::replayDraw(const Value &command, Whiteboard &board) {
    if (!command.isList())
        return false;
    if (command[kName] == "draw") {
        // A thickness of 300 becomes 255, and a negative one 0.
        board.strokes().append({.path = pathOf(command),
                                .color = QRgb(command[kColor].toInt()),
                                .thickness = std::clamp(command[kThickness].toInt(), 0, kThickest)});
    } else if (command[kName] == "rubber" && command[kKind] == "rubber_undo") {
        undo(board);
    } else if (command[kName] == "rubber" && command[kKind] == "rubber_clear") {
        clear(board);
        return true;
    }
    // Draws, undos and unknown commands all give false.
    return false;
}

void WhiteBoardDrawManager::drawEncoded(const Value &buffer, Whiteboard &board) {
    // Bytes that do not parse are dropped, without even an empty stroke.
    if (const auto command = Json::parse(buffer.toBytes()))
        replayDraw(*command, board);
}

void WhiteBoardDrawManager::drawToWhiteBoardSp(Whiteboard &board, const Value &history) {
    for (const auto &item : history["source"].items()) {
        if (item["type"] == kCommandType)
            drawEncoded(item["data"], board);
    }
}

// `replayDraw` leaves `clearAll` false, so the teacher's clearing keeps the page.
void WhiteBoardDrawManager::clear(Whiteboard &board, bool clearAll) {
    board.strokes().clear();
    if (clearAll)
        board.setPage(nullptr);
}

void WhiteBoardDrawManager::undo(Whiteboard &board) {
    board.strokes().removeLast();
}
