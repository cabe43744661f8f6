/*
 * Takes a student through binding a phone, changing it and setting the pay password, each as a
 * chain of screens that the service must confirm step by step. Tests read the SMS code from the
 * service as soon as the app has asked for it, and compare the business steps sent, in order, with
 * the expected chain. They also cover refusals, wrong input and answers that fail midway.
 */
#include "core/base/AccountData.h"
#include "support/Journey.h"
#include "support/MeTabTaps.h"
#include "support/WebPages.h"

namespace {

using standin::Fault;

// The menu shows a phone with its middle hidden, this one as 139****5678 and the other as
// 150****1111.
const QString kNewPhone = "13912345678";
const QString kOtherPhone = "15000001111";

class SecuritySteps : public Journey {
protected:
    void openMenu(const sample::Account &account) {
        app.logIn(account);
        tapThroughMeTab(app, {"个人资料", "账号安全"});
    }

    // The code exists only after the app has requested it, so the button is tapped before the
    // service is asked.
    void proveByCode(const QString &phone) {
        app.tap("获取验证码");
        app.fill("请输入验证码", service.smsCode(phone));
        app.tap("下一步");
    }

    // Works for a first phone and for a new one, since both screens use the same field names.
    void bind(const QString &phone) {
        app.fill("验证手机号", phone);
        app.tap("获取验证码");
        app.fill("短信验证码", service.smsCode(phone));
        app.tap("下一步");
    }

    void submitPayPassword(const QString &password, const QString &repeat) {
        app.fill("请输入6-20位支付密码", password);
        app.fill("请再次输入支付密码", repeat);
        app.tap("提交");
    }

    // "1002/1 1002/2 ..."
    QString stepsSeen() {
        QStringList steps;
        for (const auto &request : service.requests("/svc/rest/business/"))
            steps << request.body()["businessCode"].toText() + "/" + request.body()["currentStatus"].toText();
        return steps.join(' ');
    }
};

TEST_F(SecuritySteps, NewStudentBindsAPhoneAndSetsThePayPassword) {
    openMenu(sample::freshStudent);
    app.tap("尚未开启");
    EXPECT_TRUE(app.shows("请先绑定手机"));
    app.advance(3s);

    app.tap("未绑定");
    app.shot("security-bind-phone");
    bind(kNewPhone);
    EXPECT_TRUE(app.shows("手机号绑定成功"));
    app.advance(3s);
    app.shot("security-phone-bound");
    app.tapNamed("close");
    EXPECT_TRUE(app.shows("139****5678"));

    app.tap("尚未开启");
    proveByCode(kNewPhone);
    app.advance(3s);
    app.shot("security-pay-password");
    submitPayPassword("coins.2027", "coins.2027");
    EXPECT_TRUE(app.shows("支付密码设置成功"));
    app.tapNamed("close");

    EXPECT_TRUE(app.shows("已经开启"));
    // Binding sends two steps, one for the code and one to confirm it. The pay password sends the
    // same two and a third with the password.
    EXPECT_EQ(stepsSeen(), "1001/1 1001/2 1000/1 1000/2 1000/3");
    EXPECT_EQ(service.school().student(sample::freshStudent)->payPassword, "coins.2027");
    // The service ends up with the right password, yet no request may contain it in readable form.
    for (const auto &request : service.requests())
        EXPECT_FALSE(request.bytes().contains("coins.2027"));
}

// These two buttons answer the release that follows a press on them, also when the finger has slid off by then.
TEST_F(SecuritySteps, GetCodeAndCashOutAnswerAReleaseOffTheButton) {
    app.logIn(sample::freshStudent);
    const struct {
        QStringList way;
        std::function<void()> before;
        QString button;
        std::function<bool()> answered;
        QStringList wayBack;
    } rows[] = {
        {{"余额"}, [] {}, "提现", [] { return WebPages::waitFor("选择提现金额"); }, {"close", "back"}},
        {{"个人资料", "账号安全", "未绑定"},
         [this] { app.fill("验证手机号", kNewPhone); },
         "获取验证码",
         [this] { return stepsSeen() == "1001/1"; },
         {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.button.toStdString());
        // Starts from the tab each time, which is why the first row lists its way back. The last
        // row needs none.
        tapThroughMeTab(app, row.way);
        row.before();
        const auto button = app.positionOf(row.button);
        app.press(button);
        // The finger is 300 units below the button when it lifts, and the action must still
        // follow.
        app.moveTo(button + QPointF(0, 300));
        app.release();
        app.settle();
        EXPECT_TRUE(row.answered());
        for (const auto &name : row.wayBack)
            app.tapNamed(name);
    }
}

TEST_F(SecuritySteps, BindingExplainsEachRefusalAndCountsDown) {
    openMenu(sample::freshStudent);
    app.tap("未绑定");
    // Ten digits are refused by the app itself, so this attempt adds nothing to the steps compared
    // at the end.
    app.fill("验证手机号", "1380000000");
    app.tap("获取验证码");
    EXPECT_TRUE(app.shows("请输入11位手机号"));
    // Fields are found by the text they show, so the earlier input serves as the name here.
    app.fill("1380000000", sample::student.phone);
    app.tap("获取验证码");
    EXPECT_TRUE(app.shows("该手机号已绑定其他账号"));

    app.fill(sample::student.phone, kNewPhone);
    app.fill("短信验证码", "42");
    // Tapped before any code was requested for this phone. The step is sent all the same and is
    // the first 1001/2 in the list below.
    app.tap("下一步");
    EXPECT_TRUE(app.shows("请先获取手机验证码！"));
    app.tap("获取验证码");
    app.tap("下一步");
    EXPECT_TRUE(app.shows("短信验证码有误！"));

    service.failNext(Fault::answer(Value::record({{"retCode", "ERROR"}, {"action", 4004}})));
    app.tap("下一步");
    // After this answer the typed code is cleared, and no phone counts as bound.
    EXPECT_FALSE(app.texts().contains("42"));
    EXPECT_EQ(AccountData::PhoneNumber(), "");

    EXPECT_TRUE(app.waitFor("30秒后重发", 31s));
    // With 30 seconds left, 31 more end the countdown, and the button sends a request again.
    app.advance(31s);
    app.tap("获取验证码");
    EXPECT_EQ(stepsSeen(), "1001/1 1001/2 1001/1 1001/2 1001/2 1001/1");
}

TEST_F(SecuritySteps, PhoneIsChangedByTheOldPhoneAndThenByThePayPassword) {
    openMenu(sample::student);
    app.tap("138****0001");
    app.shot("security-change-phone");
    proveByCode(sample::student.phone);
    app.tap("获取验证码");
    EXPECT_TRUE(app.shows("请输入需要更换的手机号！"));
    bind(kNewPhone);
    app.tapNamed("close");

    app.tap("139****5678");
    app.tap("通过支付密码验证");
    app.fill("请输入支付密码", sample::student.payPassword + "7");
    app.tap("下一步");
    EXPECT_TRUE(app.shows("您输入的支付密码不正确，请重新输入！"));
    app.advance(3s);
    app.shot("security-change-phone-by-password");
    // The field now shows dots, so it is found by one. End and Backspace then remove the extra "7"
    // and leave the right password.
    app.tap("•");
    app.key(Qt::Key_End);
    app.key(Qt::Key_Backspace);
    app.tap("下一步");
    app.shot("security-new-phone");
    bind(kOtherPhone);
    app.tapNamed("close");

    EXPECT_TRUE(app.shows("150****1111"));
    // Asking for a code without a new phone sent nothing. The wrong password and the right one
    // each count as 1003/1, and each fetched a key, hence 2.
    EXPECT_EQ(stepsSeen(), "1002/1 1002/2 1002/3 1002/4 1003/1 1003/1 1003/2 1003/3");
    EXPECT_EQ(service.count("/pay/key"), 2);
}

TEST_F(SecuritySteps, StudentWhoCannotProveWhoTheyAreCanCallTheHotline) {
    // Cleared before the login, so that the app learns of an account without a pay password.
    service.school().student(sample::student)->payPassword.clear();
    openMenu(sample::student);
    app.tap("138****0001");
    app.tap("通过支付密码验证");
    EXPECT_TRUE(app.shows("你还没有设置支付密码"));
    app.tap("400-000-0000");
    app.tap("呼叫");
    EXPECT_EQ(browser.opened, QStringList("tel:400-000-0000"));
}

TEST_F(SecuritySteps, PayPasswordSurvivesSlipsAndAFailingService) {
    openMenu(sample::student);
    app.tap("已经开启");
    proveByCode(sample::student.phone);
    submitPayPassword("abcdef", "abcdeg");
    EXPECT_TRUE(app.shows("两次密码输入不一致，请重新输入！"));
    // The two entries are compared before anything is sent, so not even a key is requested.
    EXPECT_EQ(service.count("/pay/key"), 0);
    app.tapNamed("back");
    app.advance(3s);
    app.shot("security-code-sent");
    app.tap("下一步");

    service.failNext("/setSecurityPasswordBiz", Fault::answer(Value::record()));
    submitPayPassword("abcdef", "abcdef");
    EXPECT_TRUE(app.shows("设置失败，验证失效请重新验证！"));
    app.tap("下一步");

    // Drops the earlier requests, so the counts below cover only this last submission.
    service.clearLog();
    service.failNext("/pay/key", Fault::answer(standin::failure("busy", "ERROR")));
    service.failNext("/setSecurityPasswordBiz", Fault::refuse());
    submitPayPassword("abcdef", "abcdef");
    app.tap("确定");
    // The first confirmation repeats the failed key request, the second the refused password step.
    // That makes two key requests and two 1000/3 steps, not a third key.
    app.tap("确定");
    EXPECT_TRUE(app.shows("支付密码设置成功"));
    EXPECT_EQ(service.count("/pay/key"), 2) << "the step is sent again with the key that it had";
    EXPECT_EQ(stepsSeen(), "1000/3 1000/3");
}

} // namespace
