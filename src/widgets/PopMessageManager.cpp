/*
 * Builds a box around the text, places it on the pop-up layer and leaves the rest of its life to a
 * tween that waits, fades it and removes it.
 */
#include "widgets/PopMessageManager.h"

#include "core/base/Comm.h"
#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "platform/display/Tween.h"
#include "widgets/BaseText.h"

namespace {

constexpr QMarginsF kPadding{70, 30, 70, 30};
constexpr qreal kCorner = 30;
constexpr auto kHoldTime = 2s;
constexpr auto kFadeTime = 500ms;

class PopMessageBox final : public Node {
public:
    // The background stretches with the layer; only the label keeps its shape, centred in it.
    PopMessageBox(const QString &text, qreal wrapWidth) {
        const auto label = addAt<BaseText>({kPadding.left(), kPadding.top()}, text, wrapWidth, StyleConfig::F3,
                                           StyleConfig::C0, Align::Center, TextOptions{.wrap = true});
        label->_needAutoScaleToSmallSize = false;
        // A single line gives up the wrap width, so that the background fits the text closely; a
        // longer text keeps the full width.
        if (label->lineCount() == 1) {
            label->setWordWrap(false);
            label->setWidth(label->textWidth());
        }
        const auto background = label->bounds() + kPadding;
        graphics().fillRoundRect(background, kCorner, StyleConfig::C2, 0.6);
        label->whenOnStage(
            [label = label.get(), background] { Comm::scaleToSmallSize(label->ref())->centreIn(background); });
        setTouchable(false);
    }
};

} // namespace

void PopMessageManager::addMessage(const QString &text) {
    const auto area = Comm::designArea();
    const auto box = qorin::PopSp->add<PopMessageBox>(text, area.width() * 3 / 4);
    // Splits the free height four to one: of 1000 free units, 800 lie above the box and 200 below.
    box->setPos((area.width() - box->width()) / 2, (area.height() - box->height()) * 4 / 5);
    // The box is gone after 2.5 seconds, the hold and the fade together.
    Tween::to(box, kFadeTime).delay(kHoldTime).alpha(0).ambient().then(box.get(), &Node::removeFromParent);
}
