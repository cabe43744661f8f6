/*
 * Builds a row from a picture, a text and an arrow button on top of the background, separator and
 * press handling it inherits. The constructor leaves the row without parts; `setItem` fills it,
 * and calling it again replaces them all.
 */
#include "widgets/InfoItem.h"

#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "core/base/qorin.h"
#include "widgets/BaseText.h"
#include "widgets/BitMapBtn.h"

namespace {

constexpr qreal kIconX = 50;
constexpr qreal kLabelGap = 36;
constexpr qreal kArrowInset = 66;
constexpr QSizeF kArrowSize{24, 41};
constexpr auto kArrow = "/res/global/ic_forward_n.png";
constexpr auto kArrowSwitched = "/res/global/ic_forward(w)_n.png";

} // namespace

InfoItem::InfoItem(qreal w, qreal h, Separator separator) : ListBox(w, h, nullptr, {.type = separator}) {}

void InfoItem::setItem(const QString &text, const QString &iconPath) {
    removeChildren();
    _icon = addChild(Comm::scaleToSmallSize(BaseBitMap::getBitMap(iconPath))); // placed by its drawn size
    _icon->setX(kIconX);
    addAt<BaseText>({_icon->right() + kLabelGap, 0}, text, _mw / 2, StyleConfig::F2, StyleConfig::C2);
    addAt<BitMapBtn>({qorin::AppWidth - kArrowInset, 0}, kArrow, kArrowSwitched, kArrowSize, BitMapBtn::Mode::Toggle);
    // The y of 0 given above is only provisional: centring depends on each part's own height.
    for (const auto &part : children())
        part->centreY(_mh);
}
