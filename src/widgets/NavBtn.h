// One segment of a switch: an outline that a tap fills. `OrderNavBtns` holds the segments of a switch.
#pragma once

#include "core/base/StyleConfig.h"
#include "widgets/BaseText.h"
#include "widgets/Segment.h"

class NavBtn : public Node {
public:
    // Only for a tap, real or simulated, that chooses the segment.
    static constexpr auto CLICK = "onClick";

    NavBtn(QSizeF size, const QString &text, Segment segment, QRgb colorBase = StyleConfig::C0,
           QRgb colorClick = StyleConfig::C1);

    [[nodiscard]] bool isChosen() const { return _chosen; }
    void unChose();

    // The outline's colour from the next return to the normal look on.
    QRgb boderColor;

private:
    void onClick();
    void draw();

    QRectF _area;
    Segment _segment;
    QRgb _colorBase;
    QRgb _colorClick;
    Ref<BaseText> _label;
    bool _chosen = false;
};
