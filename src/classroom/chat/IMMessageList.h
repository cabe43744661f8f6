// A row of the chat history: the sender's head and name, and a text, a face or a picture.
#pragma once

#include "classroom/chat/ChatLabel.h"
#include "classroom/chat/ChatRecord.h"
#include "widgets/HeadPicture.h"
#include "widgets/ListRow.h"

class IMMessageList final : public ListRow {
public:
    // Carries {bmd: the picture that was tapped}.
    static constexpr auto PIC_CLICK = "pic_click";

    // Whether the row of a record may ask the service for the sender's head. A row asks only when it takes on such a
    // record; otherwise it shows the head only once some other row has brought it.
    using HeadRule = std::function<bool(const ChatRecord &record)>;

    explicit IMMessageList(HeadRule mayAskForHead);

    // Measures a record once, and keeps the result on it.
    [[nodiscard]] static qreal heightOf(const Value &record);

private:
    void prepare(bool isNewRecord) override;
    void showList() override;

    [[nodiscard]] ChatRecord record() const { return ChatRecord(_data); }
    void showFace(const QString &path);
    void showPicture();
    void askForPicture();

    HeadRule _mayAskForHead;
    Ref<HeadPicture> _head;
    Ref<ChatLabel> _text;
    Ref<ChatLabel> _name; // before a face or a picture
    Ref<Node> _box;
    bool _hasAsked = false; // for the picture, since the record last came into view
};
