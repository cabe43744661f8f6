/*
 * Draws the fill and the outline once, for the height given at construction, and can add a press
 * button in the corner.
 */
#include "classroom/chat/ChatBox.h"

#include "core/base/StyleConfig.h"
#include "widgets/BitMapBtn.h"

namespace {

constexpr qreal kCorner = 60; // a rounding of radius 30

} // namespace

ChatBox::ChatBox(qreal height) : _height(height) {
    const QRectF area(0, 0, kWidth, height);
    graphics().fillRoundRect(area, kCorner, StyleConfig::C6).strokeRoundRect(area, kCorner, {StyleConfig::C5});
}

void ChatBox::addArrow(const QString &name, const QString &picturePath, const Callback<> &onTap) {
    // Measured back from the lower right corner: in a box 360 high the button starts at (1070,
    // 232).
    const auto arrow = addAt<BitMapBtn>({kWidth - kBarHeight, _height - kBarHeight}, picturePath, picturePath,
                                        QSizeF(kBarHeight, kBarHeight), BitMapBtn::Mode::Press);
    arrow->setName(name);
    arrow->on(PointerEvent::Click, this, [onTap] { onTap(); });
}
