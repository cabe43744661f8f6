// The newest message of the chat, on one line beside its sender's head.
#pragma once

#include "classroom/chat/ChatLabel.h"
#include "classroom/chat/ChatRecord.h"
#include "widgets/HeadPicture.h"

class IMOneMessageBox final : public Node {
public:
    explicit IMOneMessageBox(qreal width);

    void setData(const ChatRecord &record);

private:
    Ref<HeadPicture> _head;
    Ref<ChatLabel> _label;
};
