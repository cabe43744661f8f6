// What the filled and the outlined buttons share: a rectangle with a centred label, drawn anew for each press and
// release, that can be made inactive.
#pragma once

#include "widgets/BaseText.h"
#include "widgets/Pressable.h"

class LabelledBtn : public Node {
public:
    [[nodiscard]] BaseText &label() const { return *_label; }
    void setLabel(const QString &text) { _label->setText(text); }

    // An inactive button is grey and takes no touches.
    [[nodiscard]] bool isActive() const { return takesInput(); }
    virtual void setActive(bool active = true);
    void setUnActive() { setActive(false); }

protected:
    LabelledBtn(QSizeF size, const QString &text, int fontSize, QRgb textColor, const TextOptions &options = {});

    [[nodiscard]] const QRectF &area() const { return _area; }
    // Shows the idle look, then follows each press and release; `released` runs after the release is shown.
    void followPresses(std::function<void()> released = {});

private:
    virtual void draw(bool pressed) = 0;

    QRectF _area;
    Ref<BaseText> _label;
};
