/*
 * Drives input fields through the events a window would receive: keys, input method, clipboard and
 * mouse. The helpers send these to the stage's window, which passes them to whatever has the focus
 * or lies under the pointer. The fixture puts one focused field on a panel that covers the stage,
 * and record() collects chosen events in the order in which they reach the stage. The stage and
 * the clipboard are shared by the tests, so the fixture clears the stage and a test sets the
 * clipboard before relying on it.
 */
#include "platform/display/InputField.h"
#include "platform/display/Stage.h"
#include "support/Loop.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>
#include <QtEvents>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// sendEvent delivers before it returns, so a temporary event lives long enough.
void send(QEvent &&event) {
    QCoreApplication::sendEvent(stage().window(), &event);
}

void key(int code, Qt::KeyboardModifiers modifiers = {}, const QString &text = {}) {
    send(QKeyEvent(QEvent::KeyPress, code, modifiers, text));
}

void type(const QString &text) {
    // Qt's key codes for Latin letters are those of the capitals. The loop goes by UTF-16 units,
    // so an emoji would arrive in halves; the tests compose or paste those.
    for (const auto character : text)
        key(character.toUpper().unicode(), {}, character);
}

void compose(const QString &preedit, const QString &commit = {}) {
    QInputMethodEvent event(preedit, {});
    event.setCommitString(commit);
    send(std::move(event));
}

void paste(const QString &text) {
    QGuiApplication::clipboard()->setText(text);
    // The text is the control character that comes with Ctrl+V, which the field must not insert.
    key(Qt::Key_V, Qt::ControlModifier, "\x16");
}

void mouse(QEvent::Type type, QPointF at) {
    send(QMouseEvent(type, at, at, Qt::LeftButton, Qt::LeftButton, {}));
}

void tap(QPointF at) {
    mouse(QEvent::MouseButtonPress, at);
    mouse(QEvent::MouseButtonRelease, at);
}

class InputFields : public testing::Test {
public:
    InputFields(const InputFields &) = delete;
    InputFields &operator=(const InputFields &) = delete;
    // Runs before the members are destroyed, so events raised by the removal still find heard
    // alive.
    ~InputFields() override { stage().removeChildren(); }

protected:
    InputFields() {
        Clock::freeze(0);
        stage().resize({600, 400});
        // Gives the bare panel an area to be hit, so that a tap beside the fields lands on
        // something.
        panel->graphics().hitRect({0, 0, 600, 400});
        field->focus();
    }

    void record(std::initializer_list<const char *> types) {
        // Listens on the stage, so events of any field on it are heard in one common order.
        for (const auto *type : types)
            stage().on(type, &listener, [this](const Event &event) { heard << event.type(); });
    }

    Ref<Node> panel = stage().add();
    // Built from panel and therefore declared after it.
    Ref<InputField> field = panel->add<InputField>(TextFormat{.size = 50}, QSizeF(300, 130));
    QStringList heard;
    Owner listener;
};

TEST_F(InputFields, EditAtTheCaretByWholeCharacters) {
    type("ad");
    key(Qt::Key_Left);
    compose({}, "b😀c");
    key(Qt::Key_Left);
    // The caret is behind the emoji, and one Backspace must take both of its units.
    key(Qt::Key_Backspace, {}, "\b");
    EXPECT_EQ(field->text(), "abcd");
    key(Qt::Key_Home);
    key(Qt::Key_Delete, {}, "\x7f");
    // Selects "b", which is cut and comes back at the end: "bcd", "cd", "cdb".
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_X, Qt::ControlModifier, "\x18");
    key(Qt::Key_End);
    key(Qt::Key_V, Qt::ControlModifier, "\x16");
    EXPECT_EQ(field->text(), "cdb");

    key(Qt::Key_Tab, {}, "\t");
    key(Qt::Key_1, Qt::ControlModifier, "1");
    EXPECT_EQ(field->text(), "cdb") << "commands are not text";
}

TEST_F(InputFields, AnArrowEndsASelectionAtItsEdge) {
    type("bc");
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Left);
    // The caret was at the end before Ctrl+A; an arrow that moved on from there would give "bac".
    type("a");
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(InputFields, FilterAndLimitHoldForTypedPastedAndComposedText) {
    // A leading ^ turns the filter round; an empty filter and a limit of 0 let everything through.
    // Characters filtered out do not count towards the limit, so "12a3 45678" still yields six
    // digits.
    const struct {
        QString filter;
        int limit;
        QString entered, kept;
    } cases[] = {
        {"0-9", 6, "12a3 45678", "123456"},
        {"a-zA-Z0-9_.@", 0, "Li-李_9.@!", "Li_9.@"},
        {"^一-龥", 0, "a密码，b", "a，b"},
        {"", 3, "一\n二三四", "一二三"},
    };
    for (const auto &[filter, limit, entered, kept] : cases) {
        field->setRestrict(filter);
        field->setMaxChars(limit);
        // The plus turns the lambda into a plain function pointer, the type that type and paste
        // have here.
        for (const auto enter : {type, paste, +[](const QString &text) { compose({}, text); }}) {
            field->setText({});
            enter(entered);
            EXPECT_EQ(field->text(), kept);
        }
    }
    field->setText("一二");
    // The limit of 3 from the last case still holds. Two units are used and the emoji needs two
    // more, so it is refused whole.
    paste("😀");
    EXPECT_EQ(field->text(), "一二") << "half a character does not fit either";
}

TEST_F(InputFields, OnlyARealEditRaisesAChange) {
    record({InputField::Changed});
    field->setRestrict("0-9");
    field->setMaxChars(2);
    // Text set by the program passes neither filter nor limit and raises no change.
    field->setText("abc");
    type("1");
    key(Qt::Key_Delete);
    EXPECT_EQ(field->text(), "abc");
    EXPECT_THAT(heard, IsEmpty());

    key(Qt::Key_A, Qt::ControlModifier);
    // Replacing the selection removes and inserts, yet counts as one change.
    type("7");
    EXPECT_EQ(field->text(), "7");
    EXPECT_THAT(heard, ElementsAre(InputField::Changed));
}

TEST_F(InputFields, ACompositionIsNoTextAndKeepsItsKeysUntilItEnds) {
    record({InputField::Changed, KeyEvent::Down});
    field->setText("小明");
    field->setCaret(1);
    compose("xiao");
    EXPECT_EQ(field->shownText().text, "小xiao明");
    // These keys belong to the input method while it composes: no key event is heard and the text
    // stays.
    key(Qt::Key_Return);
    key(Qt::Key_Escape);
    key(Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "小明");
    EXPECT_THAT(heard, IsEmpty());

    compose({}, "晓");
    // After the commit Return is an ordinary key again and is heard behind the change.
    key(Qt::Key_Return);
    EXPECT_EQ(field->shownText().text, "小晓明");
    EXPECT_THAT(heard, ElementsAre(InputField::Changed, KeyEvent::Down));
}

TEST_F(InputFields, AMaskedTextIsNeverShownCopiedOrToldToTheInputMethod) {
    field->setPassword(true);
    type("secret");
    QGuiApplication::clipboard()->setText("other");
    key(Qt::Key_A, Qt::ControlModifier);
    // Cutting is refused as a whole: neither does the clipboard change nor the text go.
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "secret");
    EXPECT_EQ(field->shownText().text, "••••••");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "other");
    EXPECT_EQ(stage().window()->inputMethodQuery(Qt::ImSurroundingText).toString(), "");
}

TEST_F(InputFields, SeveralLinesTakeEnterAndTheVerticalArrows) {
    field->setMultiline(true);
    type("一二三");
    key(Qt::Key_Return, {}, "\r");
    type("四");
    key(Qt::Key_Up);
    // Up goes from behind "四" to behind "一", and the pasted \r\n becomes a single line break.
    paste("甲\r\n乙");
    EXPECT_EQ(field->text(), "一甲\n乙二三\n四");
}

TEST_F(InputFields, TheFingerPlacesTheCaretAndSelectsInAScaledField) {
    panel->setScale(2, 1);
    field->setText("一二三四");
    // Scaled by two, a character of 50 is 100 wide on the stage, so 205 is just past the second
    // one. The drag from 100 to 300 then covers the second and third, which "十" replaces.
    tap({205, 60});
    EXPECT_EQ(field->caret(), 2);
    mouse(QEvent::MouseButtonPress, {100, 60});
    mouse(QEvent::MouseMove, {300, 60});
    mouse(QEvent::MouseButtonRelease, {300, 60});
    type("十");
    EXPECT_EQ(field->text(), "一十四");
}

TEST_F(InputFields, TheCaretStaysInViewInALongText) {
    for (const bool multiline : {false, true}) {
        field->setMultiline(multiline);
        // Forty characters of 50 are far wider than the field's 300, so the text must scroll, or
        // wrap and scroll.
        field->setText(QString(40, u'国'));
        for (const int edge : {Qt::Key_End, Qt::Key_Home}) {
            key(edge);
            const auto caret = stage().window()->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
            EXPECT_TRUE(field->bounds().contains(caret)) << multiline;
            // The reported place alone is not enough; the caret must really be drawn there.
            EXPECT_EQ(stage().grab().pixelColor(caret.center().toPoint()), QColor(0x167EFB));
        }
    }
}

TEST_F(InputFields, ATapElsewhereEndsTheFocusBeforeItsClick) {
    const auto other = panel->addAt<InputField>({0, 200});
    record({InputField::FocusIn, InputField::FocusOut, PointerEvent::Click, Stage::SoftKeyboardOpen,
            Stage::SoftKeyboardClose});
    tap({50, 250});
    EXPECT_TRUE(other->hasFocus());
    tap({500, 300});
    // Going from one field to the other raises no keyboard event; only the tap beside both closes
    // the keyboard, and each click comes after the focus has changed.
    EXPECT_THAT(heard, ElementsAre(InputField::FocusOut, InputField::FocusIn, PointerEvent::Click, InputField::FocusOut,
                                   Stage::SoftKeyboardClose, PointerEvent::Click));
}

TEST_F(InputFields, NothingIsTypedIntoAFieldThatIsRemovedHiddenOrReadOnly) {
    // Each switch takes the field out of use with false and brings it back with true, ready for
    // the next round.
    const std::function<void(bool)> switches[] = {
        [&](bool on) { on ? void(stage().addChild(panel)) : panel->removeFromParent(); },
        [&](bool on) { panel->setVisible(on); },
        [&](bool on) { field->setEditable(on); },
    };
    for (const auto &turn : switches) {
        field->focus();
        ASSERT_TRUE(field->hasFocus());
        turn(false);
        type("a");
        // Neither focus() nor a tap may bring the focus back while the field is out of use.
        field->focus();
        tap({50, 50});
        type("b");
        EXPECT_EQ(field->text(), "");
        turn(true);
    }
    // Bringing the field back does not restore its focus, so no blink timer may be left running.
    EXPECT_EQ(Timer::liveTimers(), 0) << "the caret no longer blinks";
}

TEST_F(InputFields, AChangeListenerMayDropTheField) {
    // field is null before the removal starts, so the fixture's reference goes while the field is
    // still reporting its change. The key typed afterwards must find nobody.
    field->on(InputField::Changed, &listener, [this] { std::exchange(field, nullptr)->removeFromParent(); });
    compose({}, "好");
    type("a");
    EXPECT_EQ(stage().focus(), nullptr);
}

} // namespace
