// The stand-in teacher's hand: digits, capitals and signs as whiteboard commands, one for each stroke of the pen.
#pragma once

#include "platform/data/Value.h"

#include <QPointF>
#include <QRgb>

namespace standin {

// One line of text, from its top left corner in board units. Nothing when the hand cannot write all of it.
[[nodiscard]] Value::Items handwriting(const QString &text, QPointF corner, QRgb color);

[[nodiscard]] Value lineCommand(QPointF from, QPointF to, QRgb color);
[[nodiscard]] Value circleCommand(QPointF centre, double radius, QRgb color);
[[nodiscard]] Value undoCommand();
[[nodiscard]] Value clearCommand();

} // namespace standin
