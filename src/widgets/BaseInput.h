// The input box that every form is made of: a frame, an icon, a placeholder and the field that is typed into. The field
// lies inside the box, so it moves, hides and ends with it, and a screen has nothing to clean up. See docs/forms.md.
#pragma once

#include "core/base/StyleConfig.h"
#include "platform/display/InputField.h"
#include "platform/display/Picture.h"
#include "widgets/BaseText.h"

enum class InputLook {
    Frame,
    Underline,
    Tall,  // no frame, and nearly twice as high as its size says: an answer blank
    Plain, // no frame
};

// Accepted characters that several forms share.
namespace InputFilter {

inline constexpr auto Digits = "0-9";
inline constexpr auto Account = "a-zA-Z0-9_.@";
inline constexpr auto NoIdeographs = "^一-龥";

} // namespace InputFilter

struct InputOptions {
    QSizeF size{900, 105};
    InputLook look = InputLook::Frame;
    QString icon;
    QString iconChose;  // replaces the icon while the box is edited or marked
    QString defaultTxt; // the placeholder
    int defTxtSize = StyleConfig::F3;
    Align defTxtAlign = Align::Left;
    QString filter;   // see `InputField::setRestrict`
    int maxChars = 0; // 0: no limit
    bool masked = false;
    bool revealButton = false; // the eye at the right end, named "reveal", which shows a masked text
    bool multiline = false;
    bool needInput = true; // off: the box only shows its text, and reports taps
    qreal rightRoom = 0;   // kept free of text, for a button that the screen puts there
    // Where the typed text goes, in the box. Empty: from the icon, or 40 in, to 20 before the right end (or the room
    // kept there), and 20 in from the top and the bottom of a box of several lines.
    QRectF field;
    qreal fieldWidth = 0; // of that default place; 0: as far as it reaches
    QRgb textColor = 0;
    bool keepsChosenBorder = false; // the highlighted border stays when the box loses the focus
};

class BaseInput : public Node {
public:
    // These come from the field and bubble on.
    static constexpr auto CHANGE = InputField::Changed;
    static constexpr auto FOCUS_IN = InputField::FocusIn;
    static constexpr auto FOCUS_OUT = InputField::FocusOut;
    // What `setText` raises in place of a change.
    static constexpr auto TEXT_SET = "textSet";
    // The Enter key in a box of one line, unless an alert or the input lock covers it.
    static constexpr auto ENTER = "enter";
    // A tap on a box that only shows its text.
    static constexpr auto NEED_INPUT = "NEED_INPUT";

    explicit BaseInput(const InputOptions &options);

    [[nodiscard]] const QString &text() const { return _field->text(); }
    void setText(const QString &text);
    [[nodiscard]] InputField &field() const { return *_field; }

    // Starts editing, with the caret after the last character.
    void focus();

    // The highlighted look, which also marks a box that failed a check. It ends when the box next loses the focus,
    // unless the options keep it.
    [[nodiscard]] bool isBorderChosen() const { return _chosen; }
    void setBorderChose();
    void setBorderUnChose();
    // The resting look: the normal border, and the placeholder if the box is empty. It ends the look of a tap on a
    // box that only shows its text.
    void setNeedDef();

private:
    // Gives the room that the icon takes at the left.
    qreal addIcons(const InputOptions &options);
    void addTexts(const InputOptions &options, qreal left);
    void addRevealButton();

    void onPress();
    void onClick();
    void onKey(const KeyEvent &key);

    void showEditing();
    void endEditing();
    void updatePlaceholder();
    void drawBorder(bool chosen);
    void showChosenIcon(bool chosen);
    [[nodiscard]] QRectF touchArea() const;

    QSizeF _size;
    InputLook _look;
    bool _multiline;
    bool _keepsChosenBorder;
    Ref<Picture> _icon;
    Ref<Picture> _iconChose;
    Ref<BaseText> _defaultTxt;
    Ref<InputField> _field;
    bool _chosen = false;
    bool _editing = false;
    bool _openedByPress = false;
};
