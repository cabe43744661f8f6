// The chat as the classroom shows it: the panel with the arrow that slides it away, fed from the link and the store,
// and following the student's right to chat.
#pragma once

#include "platform/display/Node.h"

class BitMapBtn;
class IMPanel;

class ClassChat final : public Node {
public:
    ClassChat();

    // The page on show, from 1. It goes out with each message.
    void setPage(int page) { _page = page; }
    // Both put the raise-hand button up; only the second tells the teacher.
    void handDown();
    void withdrawHand();

private:
    void onSend(const Value &message);
    void onNewMessage();
    void onRightChange();
    void slidePanel();
    void showArrow();

    Ref<IMPanel> _panel;
    Ref<BitMapBtn> _arrow;
    int _page = 1;
};
