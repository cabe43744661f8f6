// The grey ground under a question that holds its answer, whether that is being given or has been marked.
#pragma once

#include "core/base/StyleConfig.h"
#include "platform/display/Node.h"

class AnswerPanel : public Node {
public:
    static constexpr qreal kChoiceHeight = 200;
    static constexpr qreal kPhotoHeight = 300;

    // With a line of `lineHeight` along its top.
    explicit AnswerPanel(qreal height, QRgb color = StyleConfig::C6, qreal lineHeight = 2);

    [[nodiscard]] qreal height() const override { return _area.height(); }
    [[nodiscard]] const QRectF &area() const { return _area; }

private:
    QRectF _area;
};
