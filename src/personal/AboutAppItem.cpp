/*
 * Lays out one row from its width and height: the title in the left half, the optional value in
 * the right half, the optional arrow at the edge, all centred on the row's height.
 */
#include "personal/AboutAppItem.h"

#include "widgets/BaseText.h"
#include "widgets/BitMapBtn.h"

using namespace StyleConfig;

namespace {

constexpr qreal kTitleX = 58;
constexpr QSizeF kArrowSize{26, 46};
// From the right edge.
constexpr qreal kArrowMargin = 35;
constexpr qreal kValueMarginBesideArrow = 91;
constexpr qreal kValueMargin = 31;

constexpr auto kArrow = "/res/global/ic_forward_n.png";
constexpr auto kArrowSwitched = "/res/global/ic_forward(w)_n.png";

} // namespace

AboutAppItem::AboutAppItem(qreal w, qreal h, const Ref<Scroll> &parentNode, Separator type,
                           const AboutAppContent &content, bool showArrow)
    : ListBox(w, h, parentNode, {.type = type}) {
    const qreal half = w / 2;
    addAt<BaseText>({kTitleX, 0}, content.title, half, F2, C2, Align::Left, TextOptions{.ellipsis = true})->centreY(h);
    if (content.value) {
        // In a row 1000 wide the arrow spans 939 to 965. The value ends at 909 beside it, which
        // leaves 30 between them, and at 969 in a row without an arrow.
        const qreal right = w - (showArrow ? kValueMarginBesideArrow : kValueMargin);
        addAt<BaseText>({half, 0}, *content.value, right - half, F2, C2, Align::Right, TextOptions{.ellipsis = true})
            ->centreY(h);
    }
    if (showArrow) {
        _arrow = addAt<BitMapBtn>({w - kArrowMargin - kArrowSize.width(), 0}, kArrow, kArrowSwitched, kArrowSize,
                                  BitMapBtn::Mode::Toggle);
        _arrow->centreY(h);
    }
}
