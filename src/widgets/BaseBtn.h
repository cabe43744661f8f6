// A filled button with a centred label. Its owner listens for `PointerEvent::Click`.
#pragma once

#include "core/base/StyleConfig.h"
#include "widgets/LabelledBtn.h"

class BaseBtn : public LabelledBtn {
public:
    // The defaults are those of a screen's main action.
    struct Style {
        QRgb color = StyleConfig::C1;
        QRgb pressedColor = StyleConfig::C8;
        QRgb textColor = StyleConfig::C0;
        int fontSize = StyleConfig::F2;
        qreal corner = 10;
        Corners pressedCorners = PressedCorners::All;
    };

    BaseBtn(QSizeF size, const QString &text);
    BaseBtn(QSizeF size, const QString &text, const Style &style);

private:
    void draw(bool pressed) override;

    Style _style;
};
