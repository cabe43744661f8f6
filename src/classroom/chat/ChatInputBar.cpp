/*
 * Takes the student's text and dispatches it, with `_editing` as the state that decides what a
 * loss of focus means. Focus events, the enter key and the buttons lead to `setEditing`, which
 * redraws the bar and reports the change. `send` ends the editing before it takes the text out.
 * `endEditing` and `dropFocus` both clear the focus, but only the first resets the flag
 * beforehand, and `onFocusOut` tells them apart by that.
 */
#include "classroom/chat/ChatInputBar.h"

#include "core/base/CommDisplay.h"
#include "core/base/StyleConfig.h"
#include "widgets/BitMapBtn.h"

namespace {

constexpr QRectF kField{39, 15, 1017, 98};
constexpr qreal kFieldCorner = 30; // a rounding of radius 15
constexpr QSizeF kButtonSize{140, 98};
// The typed text, in the bar: it takes the taps that start the editing.
constexpr QRectF kInput{50, (ChatBox::kBarHeight - 70) / 2, 860, 70};
// 39 + 1017 + 1 = 1057, and a button of 140 ends at 1197, just inside the box's 1198.
constexpr qreal kLastButtonX = kField.right() + 1;

} // namespace

ChatInputBar::ChatInputBar() : ChatBox(kBarHeight), _field(add()) {
    setKeepsFocus(true);
    _input = addAt<BaseInput>(
        kInput.topLeft(), InputOptions{.size = kInput.size(), .look = InputLook::Plain, .field = {{}, kInput.size()}});
    _input->setName("chatInput");
    _input->on(BaseInput::FOCUS_IN, this, [this] { setEditing(true); });
    _input->on(BaseInput::FOCUS_OUT, this, &ChatInputBar::onFocusOut);
    _input->on(BaseInput::ENTER, this, [this] { send(); });

    // Starts at 1056 - 140 = 916, inside the field but past the input, which ends at 50 + 860 =
    // 910.
    _faceBtn = addOpener("faces", kField.right() - kButtonSize.width(), "/res/global/im_expression", FACES_CLICK);
    _pictureBtn = addOpener("pictures", kLastButtonX, "/res/global/im_add", PICTURES_CLICK);

    _sendBtn = add<BaseText>("发送", kButtonSize.width(), StyleConfig::F2, StyleConfig::C2, Align::Center);
    // The same place as the pictures button; `showState` shows one of the two at a time.
    _sendBtn->centreIn({{kLastButtonX, kField.top()}, kButtonSize});
    _sendBtn->setTakesInput(true); // on the label's own box
    _sendBtn->on(PointerEvent::Click, this, [this] { send(); });
    showState();
}

Ref<Node> ChatInputBar::addOpener(const QString &name, qreal x, const QString &picture, const char *event) {
    const auto button = addAt<BitMapBtn>({x, kField.top()}, picture + ".png", picture + "_pressed.png", kButtonSize,
                                         BitMapBtn::Mode::Press);
    button->setName(name);
    button->on(PointerEvent::Click, this, [this, event] {
        // Ended first, so that whoever hears the event finds `isEditing()` false.
        endEditing();
        dispatch(event);
    });
    return button;
}

void ChatInputBar::endEditing() {
    setEditing(false); // first, so that the loss of the focus sends nothing
    _input->field().clearFocus();
}

// Leaves `_editing` set, so `onFocusOut` treats this like the student's own closing of the
// keyboard.
void ChatInputBar::dropFocus() {
    _input->field().clearFocus();
}

// A bare `ending` is sent even if nothing was typed. When both are empty the editing still ends,
// but nothing is dispatched.
void ChatInputBar::send(const QString &ending) {
    endEditing();
    const QString text = _input->text() + ending;
    if (text.isEmpty())
        return;
    _input->setText({});
    dispatch(SEND, text);
}

void ChatInputBar::onFocusOut() {
    // `send` resets `_editing` before it clears the focus, so a focus event that this causes
    // cannot send again.
    if (_editing && onStage() && !Comm::isIos())
        send();
    else
        setEditing(false);
}

void ChatInputBar::setEditing(bool editing) {
    // `exchange` stores the new state and gives the old one; when they are equal, nothing is
    // redrawn or reported.
    if (std::exchange(_editing, editing) == editing)
        return;
    showState();
    dispatch(EDITING_CHANGE);
}

void ChatInputBar::showState() {
    _field->graphics()
        .clear()
        .fillRoundRect(kField, kFieldCorner, StyleConfig::C0)
        .strokeRoundRect(kField, kFieldCorner, {_editing ? StyleConfig::C1 : StyleConfig::C5});
    const bool showsSend = _editing && Comm::isIos();
    _sendBtn->setVisible(showsSend);
    _faceBtn->setVisible(!showsSend);
    _pictureBtn->setVisible(!showsSend);
}
