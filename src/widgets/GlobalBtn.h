// An outlined button with a bold label, filled while it is pressed.
#pragma once

#include "core/base/StyleConfig.h"
#include "widgets/LabelledBtn.h"

class GlobalBtn : public LabelledBtn {
public:
    // At the release that follows a press on the button, wherever the finger is by then.
    static constexpr auto BTN_CLICK = "btn_click";

    struct Style {
        QRgb color = StyleConfig::C1;            // outline, label and pressed fill
        QRgb pressedTextColor = StyleConfig::C0; // over an opaque fill; over a translucent one the label stays
        qreal pressedAlpha = 1;
        int fontSize = StyleConfig::F2;
        qreal corner = 10;
        qreal border = 2;
        QSizeF hitArea; // a larger area around the same centre
        // The pressed fill's corners: 1 only the bottom right round, 2 only the bottom left, 3 the bottom ones, any
        // other all of them. Only a button of type 0 can be made inactive.
        int type = 0;
    };

    GlobalBtn(QSizeF size, const QString &text);
    GlobalBtn(QSizeF size, const QString &text, const Style &style);

    // Does nothing unless the button is of type 0.
    void setActive(bool active = true) override;

private:
    void draw(bool pressed) override;

    Style _style;
};
