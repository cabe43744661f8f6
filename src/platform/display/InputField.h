// An editable text field. It is an ordinary node: it scales, clips and can be covered like any other.
#pragma once

#include "platform/display/TextField.h"
#include "platform/events/Timer.h"

class QInputMethodEvent;
class QKeyEvent;

class InputField : public TextField {
public:
    // All three bubble. A text set by code raises no change.
    static constexpr auto Changed = "change";
    static constexpr auto FocusIn = "focusIn";
    static constexpr auto FocusOut = "focusOut";

    explicit InputField(const TextFormat &format = {.size = 50}, QSizeF box = {100, 100});

    // Puts the caret at the end.
    void setText(const QString &text) override;

    // A field that is not editable still takes touches, but never the focus.
    [[nodiscard]] bool isEditable() const { return _editable; }
    void setEditable(bool editable);
    // The limit (0: none) and the filter apply to what the user types, pastes or composes.
    [[nodiscard]] int maxChars() const { return _maxChars; }
    void setMaxChars(int count) { _maxChars = count; }
    // Accepted characters as ranges, "a-zA-Z0-9_"; those after a "^" are excluded. Empty accepts all.
    [[nodiscard]] const QString &restrict() const { return _restrict; }
    void setRestrict(QString pattern) { _restrict = std::move(pattern); }
    [[nodiscard]] bool isPassword() const { return _password; }
    void setPassword(bool password);
    // Several lines wrap and start at the top; a single line is centred in the box's height.
    void setMultiline(bool multiline);

    [[nodiscard]] int caret() const { return _caret; }
    void setCaret(int position) { select(position, position); }
    void select(int anchor, int caret);

    // Taking the focus brings up the soft keyboard.
    [[nodiscard]] bool hasFocus() const;
    void focus();
    void clearFocus();

    [[nodiscard]] StyledText shownText() const override;

protected:
    void drawText(QPainter &painter) override;

private:
    friend class Stage;
    friend class StageWindow;

    [[nodiscard]] bool canHaveFocus() const;
    void focusChanged(bool focused);
    void handleKey(const QKeyEvent &key);
    bool handleShortcut(const QKeyEvent &key);
    void handleComposition(const QInputMethodEvent &event);
    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const;
    [[nodiscard]] bool isComposing() const { return !_preedit.isEmpty(); }

    void type(const QString &typed);
    void erase(int direction);
    void replaceSelection(const QString &replacement);
    void moveCaret(int position, bool extendSelection);
    [[nodiscard]] int neighbour(int direction) const;
    [[nodiscard]] int positionOnNextLine(int direction) const;
    [[nodiscard]] int positionAtPointer() const;
    [[nodiscard]] QString selectedText() const;
    [[nodiscard]] QRectF caretRect(const TextLayout &layout) const;
    [[nodiscard]] QRectF caretOnScreen() const;
    [[nodiscard]] QPointF originFor(const TextLayout &layout) const;

    QString _restrict;
    QString _preedit;
    int _maxChars = 0;
    int _anchor = 0;
    int _caret = 0;
    bool _editable = true;
    bool _password = false;
    bool _multiline = false;
    bool _caretLit = false;
    QPointF _origin; // of the text in the box; it moves to keep the caret in view
    Timer _blink;
};
