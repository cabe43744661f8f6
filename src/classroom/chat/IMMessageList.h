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

    IMMessageList();

    // Measures a record once, and keeps the result on it.
    [[nodiscard]] static qreal heightOf(const Value &record);

private:
    void prepare(bool isNewRecord) override;
    void showList() override;
    void loadPictures() override;

    [[nodiscard]] ChatRecord record() const { return ChatRecord(_data); }
    void showFace(const QString &path);
    void showPicture();
    void askForPicture();

    Ref<HeadPicture> _head;
    Ref<ChatLabel> _text;
    Ref<ChatLabel> _name; // before a face or a picture
    Ref<Node> _box;
    bool _hasAsked = false; // for the picture, since the record last came into view
};
