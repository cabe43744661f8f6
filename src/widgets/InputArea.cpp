/*
 * Moves a text field from its container onto a full-screen overlay for as long as the overlay is
 * on the stage. Being added starts the editing; the button and the closing keyboard both merely
 * remove the overlay, and that removal hands the field back. The container is held weakly, so it
 * may be gone by then.
 */
#include "widgets/InputArea.h"

#include "core/base/qorin.h"
#include "platform/display/Stage.h"
#include "widgets/BaseBtn.h"

namespace {

constexpr qreal kRowY = 100;
constexpr qreal kFieldY = 110;
constexpr qreal kCorner = 15;
constexpr qreal kGap = 10;
constexpr QSizeF kButtonSize{120, 110};

} // namespace

InputArea::InputArea(Ref<InputField> inputTxt, const Ref<Node> &beforeParent)
    : _inputTxt(std::move(inputTxt)), _beforeParent(beforeParent), _home(_inputTxt->pos()) {
    addChild(_inputTxt);
    showContainerTexts(false);

    const qreal width = _inputTxt->width();
    // Frame, gap and button are centred as one group, so the frame alone sits left of the middle.
    const QRectF frame((qorin::AppWidth - width - kGap - kButtonSize.width()) / 2, kRowY, width, kButtonSize.height());
    _inputTxt->setPos(frame.left(), kFieldY);
    graphics().fillRect({0, 0, qorin::AppWidth, qorin::AppHeight}, StyleConfig::C0);
    graphics().strokeRoundRect(frame, kCorner, {StyleConfig::C8});
    addAt<BaseBtn>({frame.right() + kGap, kRowY}, kButtonSize, "确定")
        ->on(PointerEvent::Click, this, &Node::removeFromParent);

    setKeepsFocus(true);
    once(AddedToStage, this, &InputArea::startEditing);
    once(RemovedFromStage, this, &InputArea::returnField);
}

void InputArea::startEditing() {
    _inputTxt->setEditable(true);
    _inputTxt->focus();
    stage().once(Stage::SoftKeyboardClose, this, &Node::removeFromParent);
}

void InputArea::returnField() {
    // Taken off first, so that a keyboard closing later does not call an overlay that has already
    // left.
    stage().off(Stage::SoftKeyboardClose, this);
    _inputTxt->setEditable(false);
    _inputTxt->setPos(_home);
    if (const auto container = _beforeParent.lock())
        container->addChild(_inputTxt);
    showContainerTexts(true);
}

void InputArea::showContainerTexts(bool shown) {
    const auto container = _beforeParent.lock();
    if (!container)
        return;
    for (const auto &child : container->children()) {
        if (dynamic_cast<const TextField *>(child.get()))
            child->setVisible(shown);
    }
}
