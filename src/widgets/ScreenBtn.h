// A choice chip of the filter screens. A tap chooses it; its owner unchooses the others of the group.
#pragma once

#include "core/base/StyleConfig.h"
#include "widgets/BaseText.h"

struct ChipStyle {
    QRgb colorBase = StyleConfig::C0;  // the chosen chip's label
    QRgb colorClick = StyleConfig::C1; // its fill
    int fontSize = StyleConfig::F2;
};

class ScreenBtn : public Node {
public:
    // Only for a tap that chooses the chip.
    static constexpr auto BTN_CLICK = "btn_click";

    ScreenBtn(QSizeF size, const QString &text, const ChipStyle &style = {});

    [[nodiscard]] bool isChosen() const { return _status; }
    // Neither raises an event.
    void setChose();
    void unchose();

    // The option that the chip stands for; the chip never reads it.
    Value _data;

private:
    QRectF _area;
    ChipStyle _style;
    Ref<BaseText> _label;
    bool _status = false;
};
