// The bar in which the student writes to the class, with its buttons for faces and pictures. On Android closing the
// keyboard sends; on iOS the text stays, and a send button stands in for the other two while the student types.
#pragma once

#include "classroom/chat/ChatBox.h"
#include "widgets/BaseInput.h"

class ChatInputBar final : public ChatBox {
public:
    // Carries the text, which is never empty. The bar is empty by then.
    static constexpr auto SEND = "send";
    static constexpr auto EDITING_CHANGE = "editing_change";
    static constexpr auto FACES_CLICK = "faces_click";
    static constexpr auto PICTURES_CLICK = "pictures_click";

    ChatInputBar();

    [[nodiscard]] bool isEditing() const { return _editing; }
    // Closes the keyboard and keeps the text, on either system.
    void endEditing();
    // Closes the keyboard as the student would: on Android that sends.
    void dropFocus();
    // Sends what has been typed, followed by `ending`.
    void send(const QString &ending = {});

private:
    Ref<Node> addOpener(const QString &name, qreal x, const QString &picture, const char *event);
    void onFocusOut();
    void setEditing(bool editing);
    void showState();

    Ref<Node> _field;
    Ref<BaseInput> _input;
    Ref<Node> _faceBtn;
    Ref<Node> _pictureBtn;
    Ref<Node> _sendBtn;
    bool _editing = false;
};
