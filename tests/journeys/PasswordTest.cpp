/*
 * Takes a student through the recovery of a forgotten password and through the security menu of
 * the account. The recovery looks the account up, sends a code to its phone and sets the new
 * password with that code, while the menu's own form asks for the current password. Input that
 * breaks a rule must be stopped in the form, which the tests see from the requests that are not
 * sent. A successful change in the menu ends the session, and the next student must find nothing
 * of the first.
 */
#include "account/PayCenter.h"
#include "core/base/AppConfig.h"
#include "core/session/MyOrderedLessonData.h"
#include "platform/display/Stage.h"
#include "support/AccountJourney.h"
#include "support/Lists.h"
#include "support/MeTabTaps.h"

using standin::Fault;
using testing::ElementsAre;

class PasswordRecovery : public AccountJourney {
protected:
    static inline const standin::Match kLookUp{"/account", "action", 8};
    static inline const standin::Match kReset{"/account", "action", 9};
};

TEST_F(PasswordRecovery, AnAccountWithoutAPhoneIsOfferedTheHotline) {
    openForm();
    app.tap("忘记密码？");
    // Five characters are too few for 下一步 to send anything; the sixth, added below, lets the
    // look-up through.
    app.type("nobod");
    EXPECT_TRUE(sendsNothing("下一步", kLookUp));
    app.fill("nobod", "nobody");
    app.shot("recovery-account");
    app.tap("下一步");
    app.shot("recovery-hotline");
    app.tap("400-000-0000");
    app.shot("recovery-call");
    app.tap("呼叫");
    EXPECT_THAT(browser.opened, ElementsAre("tel:400-000-0000"));
}

TEST_F(PasswordRecovery, ACodeSetsANewPasswordAndFillsTheLoginForm) {
    // A remembered account of another student fills the forms at first, so the end of the test can
    // show that the recovered one has taken its place.
    SignInRecord{.passport = "xiaoyu", .password = "rain2468", .remeber = true}.save();
    openForm();
    app.tap("忘记密码？");
    app.fill("xiaoyu", "xiaoming");
    app.tap("下一步");
    EXPECT_TRUE(app.shows("138****0001"));
    for (const auto *given : {"xiaoming", "138****0001"})
        EXPECT_EQ(colorOfText(given), QRgb(0)) << given; // shown as given, in the fields' own black
    app.shot("recovery-reset");

    app.fill("请输入4位验证码", "0000");
    app.fill("请输入6-20位密码", "fresh");
    EXPECT_TRUE(sendsNothing("提交", kReset));
    app.tapNamed("reveal");
    // Goes on in the password box, which has kept its focus through the tap on the reveal button,
    // and makes fresh2027 of the five characters.
    app.type("2027");
    app.tap("提交");
    // No code has been asked for yet, so there is none to compare with; after 获取验证码 the same
    // digits are merely wrong.
    EXPECT_TRUE(app.shows("验证码不存在"));
    app.tap("获取验证码");
    app.tap("提交");
    EXPECT_TRUE(app.shows("验证码错误，重置密码失败"));
    service.failNext(kReset, Fault::answer(standin::Reply::text("12")));
    app.tap("提交");
    EXPECT_TRUE(app.shows("验证码过期，请重新获取"));
    EXPECT_TRUE(app.shows("秒后重发"));

    app.fill("0000", service.smsCode(sample::student.phone));
    app.tap("提交");
    app.tap("确定");
    EXPECT_THAT(app.screens(), ElementsAre("NoLoginLessonView", "LoginView"));
    // No typing is needed, since the reset has put the account and its new password into the form.
    app.tap("登 录");
    EXPECT_EQ(AccountData::Account(), "xiaoming");
    EXPECT_EQ(AccountData::Password(), "fresh2027");
}

class SecurityMenu : public AccountJourney {
protected:
    void open(const sample::Account &account) {
        app.logIn(account);
        tapThroughMeTab(app, {"个人资料", "账号安全"});
    }

    // Finds the three fields by their placeholders, so it needs a form just opened and still
    // empty.
    void changePassword(const QString &old, const QString &wanted, const QString &again) {
        app.tap("登录密码");
        app.fill("请输入当前密码", old);
        app.fill("请输入6-20位新密码", wanted);
        app.fill("请再次输入新密码", again);
        app.tap("确认修改");
    }
};

TEST_F(SecurityMenu, ShowsAndFollowsTheStateOfTheAccount) {
    open(sample::freshStudent);
    EXPECT_TRUE(app.shows("未绑定"));
    app.tap("尚未开启");
    EXPECT_TRUE(app.shows("请先绑定手机"));
    letToastsFade();

    // Changed directly while the menu is open, which has to follow without being opened again.
    AccountData::setPhoneNumber("13912345678");
    AccountData::setHasSetSecurityCode(true);
    EXPECT_TRUE(app.shows("139****5678"));
    EXPECT_TRUE(app.shows("已经开启"));
    app.shot("security-menu");
    app.tap("安全小贴士");
    app.shot("security-tips");
    app.tap("拨打客服热线");
    app.tap("呼叫");
    EXPECT_THAT(browser.opened, testing::ElementsAre("tel:" + AppConfig::FIND_PASSWORD_TEL));
}

// A label keeps its shape about its left edge, so on a 3:4 tablet a paragraph breaks at its design width and is drawn
// three quarters as wide.
TEST_F(SecurityMenu, OnATabletTheTipsAndTheStepNotesKeepTheirShape) {
    app.useDevice(Device::Profile::Ios, {768, 1024});
    open(sample::student);
    app.tap("安全小贴士");
    const qreal shrink = stage().aspectCorrection().width();
    // At three quarters the centre lies at 65 + 0.75 × 475 = 421.25. Without the shrinking it
    // would be at 540, far outside the tolerance of 30.
    EXPECT_NEAR(app.positionOf("请混合使用字母").x(), 65 + shrink * 950 / 2, 30);
    app.tapNamed("back");
    app.tap("支付密码");
    app.tap("获取验证码");
    EXPECT_NEAR(app.positionOf("验证码已发送到你的手机").x(), 60 + shrink * (qorin::AppWidth - 120) / 2, 30);
}

TEST_F(SecurityMenu, APasswordChangeIsCheckedBeforeItIsSent) {
    open(sample::student);
    // In the first case all three entries are too short, yet only the current password is
    // complained of: it is checked first, then the new one, then its repetition.
    for (const auto &[old, wanted, again, toast] : std::initializer_list<std::array<const char *, 4>>{
             {"study", "x", "y", "当前密码不能少于6位"},
             {"study123", "fresh", "fresh", "新密码不能少于6位"},
             {"study123", "fresh2027", "fresh", "确认密码不能少于6位"},
             {"study123", "fresh2027", "fresh2028", "两次输入的新密码不一致"},
             {"study123", "study123", "study123", "新密码不能与当前密码相同"},
         }) {
        changePassword(old, wanted, again);
        EXPECT_TRUE(app.shows(toast));
        // Leaves the form, so that the next case finds its fields empty again.
        app.tapNamed("back");
    }
    EXPECT_EQ(service.count("2018"), 0);
}

TEST_F(SecurityMenu, AfterAPasswordChangeTheNextStudentFindsNothingOfTheFirst) {
    open(sample::student);
    // Static, because the callback captures nothing and may stay registered after this test has
    // ended.
    static int clearings = 0;
    ClearCache::add([] { ++clearings; });

    // An empty reply counts neither as success nor as refusal: the screen stays, with its 6, 9 and
    // 9 typed characters untouched.
    service.failNext("2018", Fault::answer(Value::record()));
    changePassword("study1", "fresh2027", "fresh2027");
    EXPECT_EQ(app.screen(), "SetPasswordView");
    EXPECT_THAT(app.texts(), ElementsAre("修改登录密码", "••••••", "•••••••••", "•••••••••", "确认修改"));
    app.tapNamed("back");

    changePassword("study12", "fresh2027", "fresh2027");
    EXPECT_TRUE(app.shows("当前密码不正确"));
    app.shot("security-password");
    // Completes study12 to the right password, which works only if the refusal has put the focus
    // back into the first box and kept its text.
    app.type("3");
    app.tap("确认修改");
    EXPECT_THAT(app.screens(), ElementsAre("LoginView"));
    EXPECT_EQ(service.school().student(sample::student)->password, "fresh2027");
    // The stored sign-in has to change with the service, or the next login would start from the
    // old password.
    EXPECT_EQ(SignInRecord::load()->password, "fresh2027");

    logInByForm("newcomer", "hello123", "xiaoming");
    EXPECT_EQ(app.screen(), "LessonView");
    // Once for the whole way from the first student to the next, not once for each of the two
    // logins.
    EXPECT_EQ(clearings, 1);
    EXPECT_THAT(MyOrderedLessonData::getOrderedLessonIds(), testing::IsEmpty());
    EXPECT_EQ(PayCenter::NowCoin, 0);
}

TEST_F(SecurityMenu, APasswordRefusalWithoutWordsShowsNoEmptyToastAndFreesTheFields) {
    open(sample::student);
    service.failNext("2018", Fault::answer(Value::record({{"retCode", "ERROR"}})));
    changePassword("study12", "fresh2027", "fresh2027");
    EXPECT_EQ(app.screen(), "SetPasswordView");
    // Looks at the layer itself, since a toast without words could not be found by its text.
    EXPECT_EQ(qorin::PopSp->childCount(), 0);
    app.type("3"); // the old password's box has the focus again
    app.tap("确认修改");
    EXPECT_THAT(app.screens(), ElementsAre("LoginView"));
}
