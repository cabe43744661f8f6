/*
 * Holds the rectangle and the label, and leaves the painting to the subclass's `draw`. The
 * constructor cannot reach that override, so the first look comes from `followPresses` or
 * `setActive`.
 */
#include "widgets/LabelledBtn.h"

LabelledBtn::LabelledBtn(QSizeF size, const QString &text, int fontSize, QRgb textColor, const TextOptions &options)
    : _area({}, size), _label(add<BaseText>(text, size.width(), fontSize, textColor, Align::Center, options)) {
    _label->centreY(size.height());
}

void LabelledBtn::setActive(bool active) {
    setTouchable(active);
    draw(false);
}

void LabelledBtn::followPresses(std::function<void()> released) {
    draw(false);
    onPressAndRelease(*this, [this, released = std::move(released)](bool pressed) {
        draw(pressed);
        if (!pressed && released)
            released();
    });
}
