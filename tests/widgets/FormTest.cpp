/*
 * Checks text boxes, the form helpers around them and an edit overlay by typing and tapping as a
 * user would. The Forms fixture places a digits-only account box and a masked password box;
 * record() collects the types of raised events in heard, and tapOutside() ends the editing so that
 * the look at rest can be compared. The parameterised fixture repeats layout checks on two screen
 * shapes, where text and icons must stay undistorted.
 */
#include "widgets/Form.h"
#include "core/base/LanguageManager.h"
#include "core/shell/LockScreenManager.h"
#include "platform/display/Stage.h"
#include "support/AppTest.h"
#include "support/ProbeView.h"
#include "widgets/BaseBtn.h"
#include "widgets/InputArea.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Forms : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        account = place<BaseInput>({90, 200}, InputOptions{.icon = "/res/global/ic_account_n.png",
                                                           .iconChose = "/res/global/ic_account_s.png",
                                                           .defaultTxt = "账号",
                                                           .filter = InputFilter::Digits,
                                                           .maxChars = 6});
        password = place<BaseInput>(
            {90, 340},
            InputOptions{.look = InputLook::Underline, .defaultTxt = "口令", .masked = true, .revealButton = true});
    }

    void record(const Ref<BaseInput> &box, std::initializer_list<const char *> types) {
        for (const auto *type : types)
            box->on(type, &page(), [this](const Event &event) { heard << event.type(); });
    }

    void tapOutside() { app.tapAt({540, 1500}); }

    Ref<BaseInput> account;
    Ref<BaseInput> password;
    QStringList heard;
};

TEST_F(Forms, ABoxKeepsItsLimitsAndItsTextAndShowsThePlaceholderOnlyAtRest) {
    app.tap("账号");
    EXPECT_FALSE(app.shows("账号"));
    EXPECT_TRUE(account->isBorderChosen());
    // The letters go before the limit counts: 12ab345678 leaves 12345678, which is cut to 123456.
    // Cutting at six first would leave just 1234.
    app.type("12ab345678");
    app.tap("口令");
    EXPECT_FALSE(account->isBorderChosen());
    tapOutside();
    EXPECT_THAT(app.texts(), ElementsAre("123456", "口令"));

    account->setText({});
    password->setText("abc");
    EXPECT_THAT(app.texts(), ElementsAre("账号", "•••"));
}

TEST_F(Forms, ABoxThatKeepsItsChosenBorderStillShowsThePlaceholderAtRest) {
    const auto name = place<BaseInput>(
        {90, 480}, InputOptions{.look = InputLook::Underline, .defaultTxt = "姓名", .keepsChosenBorder = true});
    app.tap("姓名");
    EXPECT_FALSE(app.shows("姓名"));
    tapOutside();
    // The border outlasts the editing here, so the placeholder must not wait for the border to go
    // back; setNeedDef is what resets it.
    EXPECT_TRUE(name->isBorderChosen());
    EXPECT_TRUE(app.shows("姓名"));
    name->setNeedDef();
    EXPECT_FALSE(name->isBorderChosen());
}

TEST_F(Forms, EditingStartsAtTheEndAndSurvivesATapOnTheIcon) {
    account->setText("1234");
    record(account, {BaseInput::FOCUS_IN, BaseInput::CHANGE, BaseInput::FOCUS_OUT});
    // A point 3 units inside the field's left edge. The first tap there starts the editing with
    // the caret at the end, so 5 gives 12345; a tap during the editing moves the caret to the
    // front, so 0 gives 012345. The tap on the icon in between must not end the editing, or heard
    // would hold a second FOCUS_IN.
    const auto start = account->pos() + account->field().pos() + QPointF(3, 50);
    app.tapAt(start);
    app.type("5");
    app.tapAt({130, 250});
    app.tapAt(start);
    app.type("0");
    tapOutside();
    EXPECT_EQ(account->text(), "012345");
    EXPECT_THAT(heard, ElementsAre(BaseInput::FOCUS_IN, BaseInput::CHANGE, BaseInput::CHANGE, BaseInput::FOCUS_OUT));
}

TEST_F(Forms, TheEyeShowsThePasswordWithoutEndingTheEditing) {
    app.fill("口令", "abc");
    app.tapNamed("reveal");
    // Typed without a new tap, so the letter arrives only if the eye has left the focus in the
    // field.
    app.type("d");
    EXPECT_TRUE(app.shows("abcd"));
    app.tapNamed("reveal");
    EXPECT_TRUE(app.shows("••••"));
}

TEST_F(Forms, EnterIsNotRaisedUnderTheInputLockOrInSeveralLines) {
    const auto note = place<BaseInput>({90, 500}, InputOptions{.size = {900, 400}, .multiline = true});
    record(note, {BaseInput::ENTER});
    record(account, {BaseInput::ENTER});
    note->focus();
    app.type("一\n二");
    EXPECT_EQ(note->text(), "一\n二");

    account->focus();
    // The lock holds back ENTER but not the character: 1 stays in the box, and after UnLock the 2
    // joins it to give 12 with a single ENTER.
    LockScreenManager::Lock();
    app.type("1\n");
    LockScreenManager::UnLock();
    EXPECT_THAT(heard, IsEmpty());
    app.type("2\n");
    EXPECT_EQ(account->text(), "12");
    EXPECT_THAT(heard, ElementsAre(BaseInput::ENTER));
}

TEST_F(Forms, AnotherScreenEndsTheEditingAndHidesTheText) {
    ProbeView::registerAs({"Rules"});
    app.fill("账号", "123");
    app.push("Rules");
    EXPECT_EQ(stage().focus(), nullptr);
    EXPECT_FALSE(app.shows("123"));
    app.tapNamed("back");
    EXPECT_TRUE(app.shows("123"));
}

TEST_F(Forms, AFormEndsWithItsScreen) {
    ProbeView::registerAs({"Other"});
    Form::activateWhenFilled(place<BaseBtn>({90, 500}, QSizeF(900, 110), "提交"), {account, password});
    app.fill("账号", "123");
    // A weak pointer does not keep the field alive. The fixture's own references are dropped as
    // well, so after the swap the field would survive only if something else held it, such as a
    // cycle between the button's listeners and the boxes.
    const std::weak_ptr<Node> field = account->field().ref();
    account = password = nullptr;
    app.swapTo("Other");
    EXPECT_TRUE(field.expired());
}

TEST_F(Forms, TheFirstFailingCheckShowsItsToastAndBlamesItsBox) {
    // The conditions are computed at the call, so each use reads both boxes anew. With both empty
    // only the first toast appears, and Blame::Focus moves the focus to account, which is why the
    // digits below need no tap. After that account passes and password gets the mark.
    const auto check = [&](Form::Blame blame) {
        return Form::check({{account->text().size() == 6, "RegViewAccountWrongTxt", account},
                            {!password->text().isEmpty(), "RegViewPasswordWrongTxt", password}},
                           blame);
    };
    EXPECT_FALSE(check(Form::Blame::Focus));
    app.type("123456");
    EXPECT_TRUE(app.shows(LanguageManager::getString("RegViewAccountWrongTxt")));
    EXPECT_FALSE(app.shows(LanguageManager::getString("RegViewPasswordWrongTxt")));

    EXPECT_FALSE(check(Form::Blame::Mark));
    EXPECT_TRUE(password->isBorderChosen());
    app.fill("口令", "x");
    tapOutside();
    EXPECT_FALSE(password->isBorderChosen());
    EXPECT_TRUE(check(Form::Blame::Focus));
}

TEST_F(Forms, TheButtonFollowsTypedAndSetTexts) {
    const auto button = place<BaseBtn>({90, 500}, QSizeF(900, 110), "提交");
    // Both boxes need 2 characters: 12 with a is too little, 12 with ab is enough, and emptying
    // account through setText turns the button off again.
    Form::activateWhenFilled(button, {account, password}, 2);
    EXPECT_FALSE(button->isActive());
    account->setText("12");
    app.fill("口令", "a");
    EXPECT_FALSE(button->isActive());
    app.type("b");
    EXPECT_TRUE(button->isActive());
    account->setText({});
    EXPECT_FALSE(button->isActive());
}

TEST_F(Forms, ABoxThatOnlyShowsItsTextReportsTaps) {
    const auto blank = place<BaseInput>(
        {90, 500}, InputOptions{.size = {900, 100}, .look = InputLook::Tall, .defaultTxt = "答案", .needInput = false});
    record(blank, {BaseInput::NEED_INPUT});
    // Another box has the focus first, to show that the tap ends its editing too. The tap at y =
    // 690 lies below 500 + 100 = 600, so a Tall box takes taps beyond the height in its options.
    account->focus();
    app.tapAt({500, 690});
    EXPECT_THAT(heard, ElementsAre(BaseInput::NEED_INPUT));
    EXPECT_EQ(stage().focus(), nullptr);
    EXPECT_FALSE(app.shows("答案"));
    blank->setNeedDef();
    EXPECT_TRUE(app.shows("答案"));
}

TEST_F(Forms, TheEditOverlayReturnsItsFieldOnOkOrWhenTheKeyboardCloses) {
    const auto holder = place({0, 600});
    const auto field = holder->addAt<InputField>({50, 20}, TextFormat{.size = 50}, QSizeF(600, 90));
    const auto neighbour = holder->add<InputField>();
    // Either way out must put the field back at its old place in holder, no longer editable, and
    // show its neighbour again. The text is kept from round to round, so two rounds add up to two
    // characters.
    for (const bool byButton : {true, false}) {
        const auto overlay = place<InputArea>({}, field, holder);
        EXPECT_FALSE(neighbour->isVisible());
        app.type("好");
        byButton ? app.tap("确定") : stage().setFocus(nullptr);
        EXPECT_FALSE(overlay->onStage());
        EXPECT_EQ(field->parent(), holder.get());
        EXPECT_EQ(field->pos(), QPointF(50, 20));
        EXPECT_FALSE(field->isEditable());
        EXPECT_TRUE(neighbour->isVisible());
    }
    EXPECT_TRUE(app.shows("好好"));
}

class FormsOnAnyScreen : public AppTest, public testing::WithParamInterface<std::pair<int, int>> {
    void SetUp() override {
        // The device is set before the base set-up, so that this already runs with the screen
        // under test.
        app.useDevice(Device::Profile::Android, {GetParam().first, GetParam().second});
        AppTest::SetUp();
    }
};

TEST_P(FormsOnAnyScreen, TypedTextIsUndistortedAndFillsItsBox) {
    const auto note = place<BaseInput>({52, 200}, InputOptions{.size = {976, 400}, .multiline = true});
    app.tapNode(*note);
    app.type("希望每节课结束以后都可以马上看到回放，也希望错题可以按照知识点来整理，方便复习。");
    const auto toScreen = note->field().globalTransform();
    // Equal factors across and down mean undistorted letters. The field keeps 20 units from the
    // right and lower edges of its box: 976 - 20 = 956 and 400 - 20 = 380.
    EXPECT_NEAR(toScreen.m11(), toScreen.m22(), 1e-6);
    EXPECT_NEAR(note->field().right(), 956, 1e-6);
    EXPECT_NEAR(note->field().bottom(), 380, 1e-6);
    app.shot(QString("form-%1x%2").arg(GetParam().first).arg(GetParam().second));
}

// The icon is drawn at its own shape and placed by that size, and the placeholder follows it.
TEST_P(FormsOnAnyScreen, IconIsCounterScaledAndPlacedByItsDrawnSize) {
    for (const auto look : {InputLook::Frame, InputLook::Underline}) {
        const auto box = place<BaseInput>({90, 200}, InputOptions{.look = look,
                                                                  .icon = "/res/global/ic_account_n.png",
                                                                  .iconChose = "/res/global/ic_account_s.png",
                                                                  .defaultTxt = "账号"});
        std::vector<Ref<Node>> icons;
        Ref<Node> placeholder;
        for (const auto &node : box->subtree()) {
            if (std::dynamic_pointer_cast<Picture>(node))
                icons.push_back(node);
            else if (const auto label = std::dynamic_pointer_cast<BaseText>(node); label && label->text() == "账号")
                placeholder = label;
        }
        ASSERT_EQ(icons.size(), 2);
        ASSERT_TRUE(placeholder);
        const auto &icon = *icons.front();
        const auto toScreen = icon.globalTransform();
        EXPECT_NEAR(toScreen.m11(), toScreen.m22(), 1e-6);
        EXPECT_NEAR(icon.y(), (105 - icon.height()) / 2, 1e-6);
        // A framed icon has the same margin at its left as above it, an underlined one starts at
        // 40. The placeholder follows after the same gap again: an icon 50 wide at 40 would put it
        // at 2 * 40 + 50 = 130.
        EXPECT_NEAR(icon.x(), look == InputLook::Underline ? 40 : icon.y(), 1e-6);
        EXPECT_EQ(icons.back()->pos(), icon.pos());
        EXPECT_NEAR(placeholder->x(), 2 * icon.x() + icon.width(), 1e-6);
        box->removeFromParent();
    }
}

// One screen is taller in shape than 1080 by 1920 and the other wider, so they distort the design
// in opposite directions.
INSTANTIATE_TEST_SUITE_P(, FormsOnAnyScreen, testing::Values(std::pair(1080, 2400), std::pair(1536, 2048)));

} // namespace
