/*
 * Draws the panel and its pointer once, then stacks each row by the bottom of the panel's last
 * child.
 */
#include "widgets/PopChoseBox.h"

#include "core/base/BaseBitMap.h"

namespace {

constexpr QRectF kTouchArea{0, 0, PopChoseBox::kWidth, 228};
constexpr QRectF kPanel{0, 0, PopChoseBox::kWidth, 240};
constexpr qreal kCorner = 30;
constexpr qreal kPointerMargin = 20;
constexpr auto kPointer = "/res/global/ic_Popup.png";

} // namespace

PopChoseBox::PopChoseBox() {
    graphics().hitRect(kTouchArea);
    const auto pointer = addChild(BaseBitMap::icon(kPointer, Qt::AlignHCenter | Qt::AlignBottom));
    pointer->setX(kWidth - kPointerMargin - pointer->width());
    // The panel overlaps the pointer by one unit, so that no gap shows between them.
    _panel = addAt({0, pointer->bottom() - 1});
    _panel->graphics().fillRect(kPanel, StyleConfig::C6);
    _panel->setMask(roundRectPath(kPanel, kCorner));
}

void PopChoseBox::addBtn(const Ref<BaseBtn> &button) {
    if (_panel->childCount() > 0) {
        const qreal lineY = _panel->children().back()->bottom();
        _panel->graphics().fillRect({0, lineY, kWidth, 1}, StyleConfig::C5);
        // Below a first row that ends at 120, the line takes 120 and this row starts at 121.
        button->setY(lineY + 1);
    }
    _panel->addChild(button);
}
