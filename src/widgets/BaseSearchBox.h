// The search strip above a list: a magnifier and "搜索" that give way to the text being typed.
#pragma once

#include "platform/display/InputField.h"

struct SearchBoxOptions {
    QRgb textColor = 0;
    // After a tap on the strip, the first touch on anything else in its parent only ends the search mode.
    bool modal = true;
};

class BaseSearchBox : public Node {
public:
    // After each edit. The field's focus events bubble through the strip.
    static constexpr auto TXT_CHANGE = "txt_change";
    static constexpr qreal kHeight = 110;

    explicit BaseSearchBox(const SearchBoxOptions &options = {});

    [[nodiscard]] const QString &nowText() const { return _field->text(); }

private:
    void updateHint();
    void onAnyPress(Event &press);
    void onAnyTouchEnd(Event &event);

    Ref<Node> _hint;
    Ref<InputField> _field;
    bool _searchMode = false;
    std::weak_ptr<Node> _ignored; // what the touch that ended the search mode fell on
};
