/*
 * Lets the user edit a text field by keyboard, input method, clipboard and pointer. Typed, pasted
 * and composed text passes through `type`, which filters it, and deletions through `erase`; both
 * end in `replaceSelection`, which changes the text and dispatches `Changed`. The selection runs
 * between `_anchor` and `_caret`, offsets in UTF-16 units that may stand in either order. Drawing,
 * pointer positions and the caret's place are all measured on a layout of `shownText`, which can
 * differ from the stored text. Drawing also records `_origin`, the scroll offset that pointer
 * positions are then read against.
 */
#include "platform/display/InputField.h"

#include "platform/display/Stage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

constexpr QRgb kCaretColor = 0x167EFB;
constexpr QRgb kSelectionColor = 0xBBD9FE;
constexpr qreal kCaretWidth = 4;
constexpr qreal kMaskSpacing = 60; // percent; the typeface's bullet is as wide as an ideograph
constexpr auto kBlinkInterval = 530ms;

// The pattern lists characters and ranges, and each `^` switches between allowing and refusing.
// The last entry that matches decides: with "a-z^q", q is first accepted by the range and then
// refused. An empty pattern accepts everything, and one that starts with `^` accepts all but what
// it lists.
bool accepts(const QString &pattern, char32_t character) {
    const auto codes = pattern.toUcs4();
    bool accepted = codes.empty() || codes.front() == '^';
    bool including = true;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        if (codes[i] == '^') {
            including = !including;
            continue;
        }
        // A backslash makes the next character literal, even `^` or another backslash.
        if (codes[i] == '\\' && i + 1 < codes.size())
            ++i;
        const auto first = codes[i];
        // A hyphen makes a range only if a character follows it; at the end of the pattern it
        // stands for itself.
        if (i + 2 < codes.size() && codes[i + 1] == '-')
            i += 2;
        if (character >= first && character <= codes[i])
            accepted = including;
    }
    return accepted;
}

} // namespace

InputField::InputField(const TextFormat &format, QSizeF box)
    : TextField(format, box), _blink(kBlinkInterval, {this, [this] {
                                                          _caretLit = !_caretLit;
                                                          refresh();
                                                      }}) {
    setTakesInput(true);
    on(PointerEvent::Press, this, [this] { setCaret(positionAtPointer()); });
    // Without focus a drag leaves the caret where it is and selects nothing.
    on(PointerEvent::Move, this, [this] { moveCaret(hasFocus() ? positionAtPointer() : _caret, hasFocus()); });
    on(PointerEvent::DoubleTap, this, [this] { select(0, int(text().size())); });
}

void InputField::setText(const QString &text) {
    // Setting the same text again leaves the caret and the selection alone.
    if (text == this->text())
        return;
    TextField::setText(text);
    setCaret(int(this->text().size()));
}

void InputField::setEditable(bool editable) {
    _editable = editable;
    if (!editable)
        clearFocus();
}

void InputField::setPassword(bool password) {
    _password = password;
    // Only the display changes; the stored text stays as typed.
    refresh();
}

void InputField::setMultiline(bool multiline) {
    _multiline = multiline;
    setWordWrap(multiline);
}

void InputField::select(int anchor, int caret) {
    // Both ends are clamped to the text, so callers may pass offsets beyond it.
    _anchor = std::clamp(anchor, 0, int(text().size()));
    _caret = std::clamp(caret, 0, int(text().size()));
    // The caret is lit at once and its blinking starts over, so it stays visible while it moves.
    _caretLit = hasFocus();
    if (hasFocus()) {
        _blink.restart();
        // The input method keeps its own idea of the caret and the text around it, and has to be
        // told to ask again.
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
    }
    refresh();
}

bool InputField::hasFocus() const {
    return onStage() && Stage::instance().focus() == this;
}

bool InputField::canHaveFocus() const {
    // Climbs until it meets a hidden node; running out of parents means the field and everything
    // above it are visible.
    const Node *node = this;
    while (node && node->isVisible())
        node = node->parent();
    return _editable && onStage() && !node;
}

void InputField::focus() {
    Stage::instance().setFocus(this);
}

void InputField::clearFocus() {
    if (hasFocus())
        Stage::instance().setFocus(nullptr);
}

void InputField::focusChanged(bool focused) {
    // Text still being composed is dropped here, not committed.
    _preedit.clear();
    _blink.stop();
    setCaret(_caret);
    dispatch(Event(focused ? FocusIn : FocusOut, true));
}

// Showing.

StyledText InputField::shownText() const {
    // One bullet for each UTF-16 unit, not for each visible character, so offsets into the text
    // also fit the mask. An emoji of two units shows two bullets.
    StyledText shown{_password ? QString(text().size(), u'•') : text()};
    if (_password) {
        QTextCharFormat narrow;
        narrow.setFontLetterSpacingType(QFont::PercentageSpacing);
        narrow.setFontLetterSpacing(kMaskSpacing);
        shown.ranges.append({0, int(shown.text.size()), narrow});
    }
    QTextCharFormat style;
    // Composed text appears at the caret in this copy only; it enters the real text when it is
    // committed. Meanwhile the selection is not highlighted.
    if (isComposing()) {
        style.setFontUnderline(true);
        shown.text.insert(_caret, _preedit);
        shown.ranges.append({_caret, int(_preedit.size()), style});
    } else if (hasFocus() && _anchor != _caret) {
        style.setBackground(QColor(kSelectionColor));
        shown.ranges.append({std::min(_anchor, _caret), std::abs(_caret - _anchor), style});
    }
    return shown;
}

QRectF InputField::caretRect(const TextLayout &layout) const {
    // The caret stands after the composed text: with the caret at 1 and "xyz" being composed, it
    // is drawn at 4. The layout must therefore be that of `shownText`.
    return layout.caretAt(_caret + int(_preedit.size())).adjusted(0, 0, kCaretWidth, 0);
}

QPointF InputField::originFor(const TextLayout &layout) const {
    // Without focus the empty rectangle at 0 brings the text back to its start.
    const auto caret = hasFocus() ? caretRect(layout) : QRectF();
    const auto box = boxSize();
    // The offset nearest to the present one that shows the caret and leaves no room unused.
    const auto follow = [](qreal offset, qreal caretStart, qreal caretEnd, qreal length, qreal room) {
        // With room 100, length 150 and the caret at 120 to 124, an offset of 0 becomes -24, just
        // enough to show the caret. If the text shrinks to 80, an offset of -50 returns to 0.
        offset = std::max(offset, std::min(0.0, room - length));
        return std::min(0.0, std::max(std::min(offset, room - caretEnd), -caretStart));
    };
    if (_multiline)
        return {0, follow(_origin.y(), caret.top(), caret.bottom(), layout.size().height(), box.height())};
    // The caret's width is added to the line's, so that a caret after the last character fits too.
    // A single line is centred in height, or starts at the top if it is taller than the box.
    return {follow(_origin.x(), caret.left(), caret.right(), layout.size().width() + kCaretWidth, box.width()),
            std::max(0.0, (box.height() - layout.size().height()) / 2)};
}

QRectF InputField::caretOnScreen() const {
    // The origin is worked out afresh, because `_origin` dates from the last drawing and the caret
    // may have moved since.
    const auto layout = layOut(shownText());
    return globalTransform().mapRect(caretRect(layout).translated(originFor(layout)));
}

void InputField::drawText(QPainter &painter) {
    const auto layout = layOut(shownText());
    // Kept for `positionAtPointer`, so that a touch is matched to the text as it was last drawn,
    // and as the offset from which the next scroll starts.
    _origin = originFor(layout);
    layout.draw(painter, _origin);
    if (_caretLit)
        painter.fillRect(caretRect(layout).translated(_origin), QColor(kCaretColor));
}

// Editing.

void InputField::handleKey(const QKeyEvent &key) {
    if (handleShortcut(key))
        return;
    const bool extend = key.modifiers() & Qt::ShiftModifier;
    // Left or Right without Shift goes to that end of a selection instead of one character on:
    // from 2 to 5, Left gives 2 and Right gives 5.
    const bool collapses = !extend && _anchor != _caret;
    // Control with Alt is how some keyboards type their third row of characters.
    const bool isCommand = (key.modifiers() & Qt::ControlModifier) && !(key.modifiers() & Qt::AltModifier);
    switch (key.key()) {
    case Qt::Key_Backspace: return erase(-1);
    case Qt::Key_Delete: return erase(1);
    case Qt::Key_Left: return moveCaret(collapses ? std::min(_anchor, _caret) : neighbour(-1), extend);
    case Qt::Key_Right: return moveCaret(collapses ? std::max(_anchor, _caret) : neighbour(1), extend);
    case Qt::Key_Up: return moveCaret(positionOnNextLine(-1), extend);
    case Qt::Key_Down: return moveCaret(positionOnNextLine(1), extend);
    case Qt::Key_Home: return moveCaret(0, extend);
    case Qt::Key_End: return moveCaret(int(text().size()), extend);
    case Qt::Key_Return:
    // A single-line field drops this in `type`, as a control character.
    case Qt::Key_Enter: return type("\n");
    // An unhandled command types an empty string, which changes nothing.
    default: return type(isCommand ? QString() : key.text());
    }
}

// True means the key is dealt with, even if nothing was done, so it is not then typed as text.
bool InputField::handleShortcut(const QKeyEvent &key) {
    if (key.matches(QKeySequence::SelectAll)) {
        select(0, int(text().size()));
    } else if (key.matches(QKeySequence::Paste)) {
        // Pasted text meets the same limits as typed text; a single-line field loses the line
        // breaks.
        type(QGuiApplication::clipboard()->text());
    } else if (key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Cut)) {
        // A password is not put on the clipboard, and an empty selection does not wipe what is
        // already there.
        if (_password || _anchor == _caret)
            return true;
        QGuiApplication::clipboard()->setText(selectedText());
        if (key.matches(QKeySequence::Cut))
            erase(0);
    } else {
        return false;
    }
    return true;
}

void InputField::handleComposition(const QInputMethodEvent &event) {
    _preedit = event.preeditString();
    if (event.replacementLength() > 0) {
        // The start is relative to the caret: with the caret at 5, a start of -3 and a length of 3
        // select 2 to 5, which is erased before the new text goes in.
        const int start = _caret + event.replacementStart();
        select(start, start + event.replacementLength());
        erase(0);
    }
    type(event.commitString());
    // An empty commit does not reach `replaceSelection`, yet the composed text may have changed
    // and must be redrawn.
    refresh();
}

QVariant InputField::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImHints:
        // The first match wins, so a password field stays hidden even if it takes digits alone.
        return int(_password            ? Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText
                   : _restrict == "0-9" ? Qt::ImhDigitsOnly
                   : _multiline         ? Qt::ImhMultiLine
                                        : Qt::ImhNone);
    case Qt::ImCursorRectangle: return caretOnScreen();
    // For a password the input method gets no text, and both positions are 0 to agree with that.
    case Qt::ImSurroundingText: return _password ? QString() : text();
    case Qt::ImCursorPosition: return _password ? 0 : _caret;
    case Qt::ImAnchorPosition: return _password ? 0 : _anchor;
    default: return {};
    }
}

void InputField::type(const QString &typed) {
    // The length left once the selection is replaced: with a limit of 10, 9 units of text and 2 of
    // them selected, 7 are kept and 3 may be added.
    const auto kept = text().size() - std::abs(_caret - _anchor);
    QString admitted;
    // Goes by whole code points, so the limit cannot split a surrogate pair. Refused characters
    // are skipped, but the first one that does not fit ends the input.
    for (const char32_t character : typed.toUcs4()) {
        const bool isControl = QChar::category(character) == QChar::Other_Control && !(_multiline && character == '\n');
        if (isControl || !accepts(_restrict, character))
            continue;
        const auto units = QString::fromUcs4(&character, 1);
        if (_maxChars > 0 && kept + admitted.size() + units.size() > _maxChars)
            break;
        admitted += units;
    }
    // If nothing is admitted, the selected text survives.
    if (!admitted.isEmpty())
        replaceSelection(admitted);
}

void InputField::erase(int direction) {
    // With no selection, one is stretched over the neighbouring character and then removed; at
    // either end of the text it stays empty and nothing happens. A direction of 0 erases just an
    // existing selection.
    if (_anchor == _caret && direction != 0)
        _anchor = neighbour(direction);
    if (_anchor != _caret)
        replaceSelection({});
}

void InputField::replaceSelection(const QString &replacement) {
    const int start = std::min(_anchor, _caret);
    // The base method is called because this class's own `setText` would send the caret to the
    // end.
    TextField::setText(QString(text()).replace(start, std::abs(_caret - _anchor), replacement));
    setCaret(start + int(replacement.size()));
    // Dispatched last, so that listeners find the new text and caret in place.
    dispatch(Event(Changed, true));
}

void InputField::moveCaret(int position, bool extendSelection) {
    select(extendSelection ? _anchor : position, position);
}

int InputField::neighbour(int direction) const {
    // Steps by what the reader sees as one character, so a letter with a combining accent is
    // passed or erased as a whole. At the ends of the text the finder gives -1 and the caret
    // stays.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text());
    characters.setPosition(_caret);
    const auto position = direction < 0 ? characters.toPreviousBoundary() : characters.toNextBoundary();
    return position < 0 ? _caret : int(position);
}

int InputField::positionOnNextLine(int direction) const {
    const auto layout = layOut(shownText());
    const auto caret = layout.caretAt(_caret);
    // Aims at the middle of the adjacent line: a caret 40 high with a leading of 10 looks 50
    // further up or down, in the same column.
    return layout.positionAt(caret.center() + QPointF(0, direction * (caret.height() + format().leading)));
}

int InputField::positionAtPointer() const {
    return layOut(shownText()).positionAt(pointer() - _origin);
}

QString InputField::selectedText() const {
    return text().mid(std::min(_anchor, _caret), std::abs(_caret - _anchor));
}
