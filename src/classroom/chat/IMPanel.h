// The strip along the bottom of the classroom: raising a hand, writing to the class, the newest message and the
// history. It sends the hand itself, and reports everything else.
#pragma once

#include "classroom/chat/ChatHistory.h"
#include "classroom/chat/ChatInputBar.h"
#include "classroom/chat/IMOneMessageBox.h"
#include "platform/device/Photos.h"
#include "widgets/BitMapCenterBtn.h"

// It also passes on `IMMessageList::PIC_CLICK`.
class IMPanel final : public Node {
public:
    // Carries {msg: a text or JPEG bytes, type: a `MessageType`}.
    static constexpr auto SEND_MSG = "send_msg";
    static constexpr auto MOVE_COMPLETE = "move_complete";
    enum MessageType { kText = 1, kPicture };

    // Where the editing field's top goes, in stage pixels, while the soft keyboard is up on iOS: just above the
    // keyboard when the stage stands as the landscape screen, whose height is `landscapeHeight`; none, and nothing
    // moves, when the stage has another height or no soft keyboard shows.
    [[nodiscard]] static std::optional<qreal> fieldTopAboveKeyboard(const QRectF &keyboard, qreal stageHeight,
                                                                    qreal landscapeHeight);

    // It takes its place in the landscape screen by itself.
    IMPanel();

    // Puts the raise-hand button up, and sends nothing.
    void handDown();
    void setNoSendMsg();
    void setCanSendMsg();
    // Ends editing, and keeps what has been typed.
    void onCloseResizeInputPos();

    void setOneMessageContents(const ChatRecord &record);
    // Does nothing while the history is closed.
    void addMessageIntoScroll(const ChatRecord &record);

    // Both slide, and end with MOVE_COMPLETE.
    void hide();
    void show();

private:
    enum class Drawer { None, Faces, Pictures };

    void addButtons();
    void addBars();

    void showMode();
    void leaveInputMode();
    void onEditingChange();
    void riseAboveKeyboard();
    void send(const Value &message, MessageType type);

    void toggleDrawer(Drawer drawer);
    void closeDrawer();
    [[nodiscard]] Ref<Node> makePicturePanel();
    void askForPicture(Photos::Source source);
    void restoreLandscape();

    void openHistory();
    void closeHistory();

    Ref<Node> _buttons;
    Ref<BitMapCenterBtn> _handBtn;
    Ref<BitMapCenterBtn> _messageBtn;
    Ref<Node> _drawerPlace;
    Ref<ChatBox> _messageBar;
    Ref<IMOneMessageBox> _oneMessage;
    Ref<ChatInputBar> _inputBar;
    Ref<ChatHistory> _history;
    Drawer _drawer = Drawer::None;
};
