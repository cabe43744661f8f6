#include "account/LoginSession.h"
#include "core/base/ClientDataManager.h"
#include "core/session/NoLoginData.h"
#include "support/AccountJourney.h"
#include "support/MeTabTaps.h"

using standin::Fault;
using testing::ElementsAre;

class Registration : public AccountJourney {
protected:
    static inline const QString kPhone = "13912345678";
    // Codes and registrations go to the same path and differ only by their action, so counting by
    // path would mix them.
    static inline const standin::Match kSms{"/account", "action", 7};
    static inline const standin::Match kRegister{"/account", "action", 2};

    void openFromMeTab() {
        app.startAsGuest();
        tapThroughMeTab(app, {"注册"});
    }

    void openFromLoginForm() {
        openForm();
        app.tap("立即注册");
    }

    void fillIn(const QString &account = "lanlan2027") {
        app.fill("请输入6-20位字符", account);
        app.fill("请输入6-20位密码", "secret99");
        app.fill("请输入绑定手机号码", kPhone);
        app.tap("获取验证码");
    }

    // A box is found by the text it shows: its hint while empty, or what was typed, such as "0000"
    // after a wrong code.
    void registerWithTheRightCode(const QString &shown = "请输入4位验证码") {
        app.fill(shown, service.smsCode(kPhone));
        app.tap("注 册");
    }
};

TEST_F(Registration, FromTheMeTabEndsLoggedInOnIt) {
    openFromMeTab();
    app.shot("register-empty");
    app.tap("《用户服务协议》");
    EXPECT_TRUE(app.shows("一、服务内容"));
    app.shot("register-rules");
    app.scrollTo("七、联系我们");
    app.tapNamed("back");

    fillIn();
    app.tapNamed("reveal");
    EXPECT_TRUE(app.shows("secret99"));
    app.fill("请输入4位验证码", "0000");
    app.tap("注 册");
    EXPECT_TRUE(app.shows("验证码错误或已过期"));
    app.shot("register-filled");
    registerWithTheRightCode("0000");
    // Nothing is stored yet, because the login waits for the tap that closes the success message.
    EXPECT_EQ(SignInRecord::load(), std::nullopt);
    app.tap("确定");

    EXPECT_THAT(app.screens(), ElementsAre("InfoView"));
    EXPECT_EQ(AccountData::Account(), "lanlan2027");
    EXPECT_EQ(AccountData::PhoneNumber(), kPhone);
    QStringList actions;
    for (const auto &request : service.requests("/account"))
        actions << request.query("action");
    // The two 2s at the end are the try with the wrong code and the one with the right code.
    EXPECT_THAT(actions, ElementsAre("3", "7", "2", "2"));
}

TEST_F(Registration, FromTheLoginFormReturnsToItFilledIn) {
    openFromLoginForm();
    ClientDataManager::addOrderLessonData(sample::bookedLesson);
    fillIn("xiaoming");
    registerWithTheRightCode();
    EXPECT_TRUE(app.shows("该账号已被注册"));

    app.fill("xiaoming", "lanlan2027");
    app.tapNamed("agreement");
    EXPECT_TRUE(sendsNothing("注 册", kRegister));
    app.tapNamed("agreement");
    // The code typed before the refusal is still in its box and still accepted, so none is asked
    // for again.
    app.tap("注 册");
    app.tap("确定");
    EXPECT_EQ(app.screen(), "LoginView");
    EXPECT_EQ(ClientDataManager::getData(ClientDataManager::PASSPORT_DATA),
              R"({"passport":"lanlan2027","password":"secret99","remeber":1})");
    // The lesson stored at the start must not outlive the registration.
    EXPECT_THAT(ClientDataManager::getOrderLessonData(), testing::IsEmpty());
    app.tap("登 录");
    EXPECT_EQ(AccountData::Account(), "lanlan2027");
}

TEST_F(Registration, BackBringsTheTabBarOnlyOverATab) {
    app.logIn(sample::student);
    LoginSession::logOut();
    app.settle();
    app.tap("立即注册");
    app.tapNamed("back");
    EXPECT_THAT(app.screens(), ElementsAre("LoginView"));
    EXPECT_FALSE(NavManager::isShown());
    app.shot("register-back-to-login");
    app.tap("登 录");
    EXPECT_EQ(app.screen(), "InfoView");

    LoginSession::logOut();
    app.settle();
    // Cancelling leads to the guest's tabs, so the form now opens above one and going back has a
    // tab bar to restore.
    app.tap("取消");
    tapThroughMeTab(app, {"注册"});
    app.tapNamed("back");
    EXPECT_THAT(app.screens(), ElementsAre("NoLoginInfoView"));
    EXPECT_TRUE(NavManager::isShown());
}

TEST_F(Registration, ACodeNeedsAValidFormAFreePhoneAndAMinuteSinceTheLast) {
    openFromLoginForm();
    // Five letters are one too few. Typing "er" into the box that got the focus makes seven.
    fillIn("short");
    EXPECT_TRUE(app.shows("请先填写6-20位的账号"));
    app.type("er"); // the box at fault has the focus

    app.fill(kPhone, "1391234");
    EXPECT_TRUE(sendsNothing("获取验证码", kSms));
    app.fill("1391234", sample::student.phone);
    app.tap("获取验证码");
    EXPECT_TRUE(app.shows("该手机号已被注册"));

    app.fill(sample::student.phone, kPhone);
    app.tap("获取验证码");
    EXPECT_TRUE(sendsNothing("秒后重发", kSms));
    // One second past the minute, so the countdown has surely ended.
    app.advance(61s);
    EXPECT_FALSE(sendsNothing("获取验证码", kSms));
}

TEST_F(Registration, ARefusedAutomaticLoginEndsOnTheGuestLessons) {
    openFromMeTab();
    fillIn();
    registerWithTheRightCode();
    // Set only now, as the login is sent by the next tap.
    service.failNext(kLogin, Fault::answer(Value::record({{"accountId", 0}, {"message", "账号审核中"}})));
    app.tap("确定");
    EXPECT_THAT(app.screens(), ElementsAre("NoLoginLessonView"));
    EXPECT_THAT(NoLoginData::noLoginViewName, testing::IsEmpty());
}

TEST_F(Registration, AnAutomaticLoginThatFindsNoStudentLeavesTheFormWaiting) {
    openFromMeTab();
    fillIn();
    registerWithTheRightCode();
    // The account id is a real one, so the login itself succeeds and only the role in the nested
    // JSON text turns it down.
    const auto teacher = Value::record({{"accountId", 9},
                                        {"accountInfo", R"({"roleType":2,"account":"lanlan2027"})"},
                                        {"message", R"({"token":"t"})"}});
    service.failNext(kLogin, Fault::answer(teacher));
    service.clearLog();
    app.tap("确定");
    EXPECT_TRUE(app.shows("只有学生账号才能登录。"));
    EXPECT_EQ(app.screen(), "LoginView");
    EXPECT_TRUE(app.shows("登 录"));
    // A single login in the freshly emptied log shows that the refusal is not followed by another
    // try.
    EXPECT_EQ(service.count(kLogin), 1);
    EXPECT_EQ(service.count("/updateModels"), 0); // no guest start
}
