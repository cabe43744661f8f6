/*
 * Draws the rating as a row of pictures and builds the whole row anew when the number of filled
 * stars changes.
 */
#include "widgets/StarBox.h"

#include "core/base/BaseBitMap.h"
#include "core/base/CommDisplay.h"

#include <algorithm>

namespace {

constexpr auto kFilled = "/res/global/ic_score_s.png";
constexpr auto kEmpty = "/res/global/ic_score_n.png";
constexpr qreal kGap = 2;
constexpr qreal kUnratedGap = 5;

} // namespace

StarBox::StarBox(int star) : _star(std::clamp(star, 0, kStars)) {
    Comm::scaleToSmallSizeWhenShown(*this);
    build();
}

void StarBox::changeStarNum(int star) {
    // Compares after clamping: on a bar with 5 filled stars, a call with 7 becomes 5 and builds
    // nothing.
    if (const int filled = std::clamp(star, 0, kStars); std::exchange(_star, filled) != filled)
        build();
}

void StarBox::build() {
    removeChildren();
    for (int index = 0; index < kStars; ++index) {
        const auto picture = addChild(BaseBitMap::getBitMap(index < _star ? kFilled : kEmpty));
        // The stars stand further apart, by 5 instead of 2, when none is filled.
        picture->setX(index * (picture->width() + (_star == 0 ? kUnratedGap : kGap)));
    }
}
