// The whole chat in a scrolling box, which opens at the newest message and returns there with each new one.
#pragma once

#include "classroom/chat/ChatBox.h"
#include "classroom/chat/ChatRecord.h"
#include "widgets/RecycledList.h"

#include <set>

class ChatHistory final : public ChatBox {
public:
    // It passes on its rows' `IMMessageList::PIC_CLICK`.
    ChatHistory(const Value::Items &records, const Callback<> &onClose);

    void append(const ChatRecord &record);

private:
    [[nodiscard]] Ref<ListRow> makeRow();
    [[nodiscard]] qreal contentHeight() const;
    void drawPositionBar();

    Ref<RecycledList> _list;
    // The records whose rows may ask for the sender's head: those of the opening, and each new one, while the list
    // shows them for the first time.
    std::set<int> _headsDue;
    Ref<Node> _positionBar;
};
