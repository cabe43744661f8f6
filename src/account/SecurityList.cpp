/*
 * Lays out one menu row and redraws its background as it is pressed. The options given at
 * construction settle what the row can do later: without a value there is no text to update, and
 * without a callback there is no arrow and no reaction to taps.
 */
#include "account/SecurityList.h"

#include "core/base/BaseBitMap.h"
#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "widgets/Pressable.h"

using qorin::AppWidth;
using namespace StyleConfig;

namespace {

constexpr qreal kTextLeft = 60;
constexpr qreal kTextWidth = 660;
constexpr qreal kLineGap = 30;
// Ends 60 short of the arrow's right edge, which leaves the arrow its room.
constexpr qreal kValueRight = AppWidth - 90;
constexpr qreal kArrowRight = AppWidth - 30;

} // namespace

SecurityList::SecurityList(const QString &title, const QString &description, const SecurityListOptions &options)
    : _topLine(options.topLine) {
    const auto texts = addAt({kTextLeft, 0});
    const auto heading = texts->add<BaseText>(title, kTextWidth, F2, C2);
    texts->addAt<BaseText>({0, heading->bottom() + kLineGap}, description, kTextWidth, F4, C4);
    texts->centreY(kHeight);

    if (!options.value.isEmpty()) {
        // The value gets what the texts leave over. If they end at 720 and AppWidth is 1080, it
        // spans 720 to 990, and longer text is cut with an ellipsis.
        const qreal left = texts->right();
        _valTxt = addAt<BaseText>({left, 0}, options.value, kValueRight - left, F4, C1, Align::Right,
                                  TextOptions{.ellipsis = true});
        _valTxt->centreY(kHeight);
    }
    if (options.onTap.isSet())
        respondToTaps(options.onTap);
    // The row itself takes the input, so a tap on a text or on the arrow counts as a tap on the
    // row.
    setChildrenTakeInput(false);
    draw(false);
}

void SecurityList::reSetVal(const QString &value) {
    if (_valTxt)
        _valTxt->setText(value);
}

void SecurityList::respondToTaps(const Callback<> &onTap) {
    const auto arrow = addChild(BaseBitMap::icon("/res/global/ic_forward_n.png"));
    arrow->setX(kArrowRight - arrow->width());
    arrow->centreY(kHeight);
    onPressAndRelease(*this, [this](bool pressed) { draw(pressed); });
    // A pointer that slides off may be released elsewhere, which would leave the row in its
    // pressed colour.
    on(PointerEvent::Out, this, [this] { draw(false); });
    // Captured by copy, because the options it came from may be a temporary that is gone after
    // construction.
    on(PointerEvent::Click, this, [onTap] { onTap(); });
}

void SecurityList::draw(bool pressed) {
    // Cleared first, since every press draws again. The line follows the fill, which would
    // otherwise cover it.
    graphics().clear().fillRect({0, 0, AppWidth, kHeight}, pressed ? C5 : C0);
    if (_topLine)
        graphics().strokeLine({0, 0}, {AppWidth, 0}, {C5});
}
