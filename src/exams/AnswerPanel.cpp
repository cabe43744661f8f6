/*
 * Paints the panel's ground first, and then the line over its top edge.
 */
#include "exams/AnswerPanel.h"

#include "core/base/qorin.h"

AnswerPanel::AnswerPanel(qreal height, QRgb color, qreal lineHeight) : _area(0, 0, qorin::AppWidth, height) {
    graphics().fillRect(_area, color).fillRect({0, 0, _area.width(), lineHeight}, StyleConfig::C5);
}
