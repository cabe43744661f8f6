// A row of the messages list: title, date, new mark and a summary of one line, which a tap expands to the whole text.
#pragma once

#include "personal/MessageRecord.h"
#include "widgets/DeletableRow.h"

class BaseText;

class MyMessageList final : public DeletableRow {
public:
    // Dispatched on the list, with the record, when a tap has expanded or collapsed it.
    static constexpr auto HEIGHT_CHANGE = "height_change";

    MyMessageList();

    [[nodiscard]] static qreal heightOf(const Value &record);
    // The longest beginning of the content, in whole characters, that fits the row's line together with "...".
    [[nodiscard]] static QString summaryOf(const QString &content);

private:
    void showList() override;
    void activated() override;
    void tappedWhileEditing() override { MessageRecord(_data).setRead(); }
    void slid(qreal openness) override;
    void addArrow();

    Ref<Node> _parts; // all but the delete area
    Ref<BaseText> _title;
    Ref<BaseText> _date;
    Ref<BaseText> _content;
    Ref<Node> _newSign;
    Ref<Node> _arrow;
};
