// A filled button with a centred label. Its owner listens for `PointerEvent::Click`.
#pragma once

#include "core/base/StyleConfig.h"
#include "widgets/BaseText.h"
#include "widgets/Pressable.h"

class BaseBtn : public Node {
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

    [[nodiscard]] BaseText &label() const { return *_label; }
    void setLabel(const QString &text) { _label->setText(text); }

    // An inactive button is grey and takes no touches.
    [[nodiscard]] bool isActive() const { return takesInput(); }
    void setActive(bool active = true);
    void setUnActive() { setActive(false); }

private:
    void draw(bool pressed);

    QRectF _area;
    Style _style;
    Ref<BaseText> _label;
};
