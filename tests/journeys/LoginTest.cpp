#include "account/LoginHooks.h"
#include "account/LoginSession.h"
#include "account/SignOn.h"
#include "core/base/ClientDataManager.h"
#include "core/base/LanguageManager.h"
#include "core/net/GuideManager.h"
#include "core/session/MyOrderedLessonData.h"
#include "core/session/NoLoginData.h"
#include "core/shell/AlertManager.h"
#include "platform/device/Storage.h"
#include "platform/device/WebView.h"
#include "support/AccountJourney.h"

#include <QDirIterator>

using standin::Fault;
using standin::Reply;
using testing::ElementsAre;

namespace {

// Looks for the UTF-8 bytes of the text in the files of the storage directory and of the
// directories below it, and passes over a file that cannot be opened.
bool anyStoredFileHolds(const QString &text) {
    for (QDirIterator files(Storage::directory(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        if (QFile file(files.next()); file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            return true;
    }
    return false;
}

} // namespace

class Login : public AccountJourney {
protected:
    void askFromLessonDetail() {
        app.tap(sample::freeLesson.name);
        app.tap("立即预约");
    }

    // Calls the session directly instead of tapping a button, so settle() has to let the change of
    // screen finish before the test goes on.
    void logOut() {
        LoginSession::logOut();
        app.settle();
    }
};

TEST_F(Login, GuestReturnsToTheLessonAndIsRememberedAtTheNextStart) {
    // Percent-encoded JSON that sets m_do_set_headImg to 1. The login has to decode it, as the
    // guide value checked further down must be 1.
    service.school().student(sample::student)->guide = "%7B%22m_do_set_headImg%22%3A1%7D";
    app.startAsGuest();
    askFromLessonDetail();
    app.shot("login-empty");
    logInByForm("xiaoming", "wrong123");
    EXPECT_TRUE(app.shows("账号或密码错误"));
    app.shot("login-refused");
    letToastsFade();

    service.clearLog();
    app.fill("xiaoming", "xiaoming"); // editing the account empties the password
    app.fill("请输入密码", "study123");
    app.key(Qt::Key_Return);
    EXPECT_EQ(service.count(kLogin), 0); // only the button logs in
    app.tap("登 录");
    EXPECT_TRUE(app.shows("登录成功"));
    EXPECT_THAT(app.screens(), ElementsAre("LessonView", "LessonDetailsView"));
    EXPECT_TRUE(app.shows(sample::freeLesson.name));
    EXPECT_TRUE(app.shows("分享"));
    EXPECT_FALSE(NavManager::isShown());
    // Only the first five requests have a fixed order; those after them may come as they like.
    EXPECT_THAT(service.order().mid(0, 5),
                ElementsAre("/svc/loginServlet", "/pay/balance", "/svc/updateModels", "2600", "2401"));
    EXPECT_EQ(service.lastBody(kLogin)["from"],
              Device::profile() == Device::Profile::Ios ? "lx_stu_m_ios" : "lx_stu_m_and");

    EXPECT_EQ(AccountData::PhoneNumber(), sample::student.phone);
    EXPECT_TRUE(AccountData::hasSetSecurityCode());
    EXPECT_EQ(AccountData::Data["gradeId"], 18);
    EXPECT_TRUE(MyOrderedLessonData::isOrdered(sample::bookedLesson));
    EXPECT_EQ(GuideManager::GetValFromPro(GuideManager::doSetHeadImgGuide), 1);
    EXPECT_FALSE(anyStoredFileHolds("study123"));
    EXPECT_FALSE(SignInRecord::load()->remeber);

    // The password was not to be remembered, yet the restart signs in by itself. That login
    // carries no from field, unlike the one sent by the form.
    restart();
    EXPECT_EQ(app.screen(), "LessonView");
    EXPECT_FALSE(service.lastBody(kLogin).has("from"));
}

TEST_F(Login, TheFormKeepsWhatWasTypedWhenALoginFails) {
    openForm();
    app.tap("登 录");
    EXPECT_TRUE(app.shows("账号不能为空"));
    // The box drops the space and 明, so it holds xiaoming, the text by which logInByForm finds it
    // below.
    app.fill("请输入账号", "xiao 明ming");
    app.tap("登 录");
    EXPECT_TRUE(app.shows("密码不能为空"));
    letToastsFade();
    logInByForm(sample::teacher.account, sample::teacher.password, "xiaoming");
    EXPECT_TRUE(app.shows("只有学生账号才能登录。"));

    service.failNext(kLogin, Fault::drop());
    logInByForm("xiaoming", "study123", sample::teacher.account);
    app.tap("确定");
    // Neither an empty answer nor one that names an account but brings no token may count as a
    // login.
    const auto noToken = Value::record({{"accountId", 7}, {"accountInfo", R"({"roleType":1})"}, {"message", "ok"}});
    for (const auto &reply : {Value::record(), noToken}) {
        service.failNext(kLogin, Fault::answer(reply));
        app.tap("登 录");
        EXPECT_TRUE(app.shows("服务异常"));
        app.tap("确定");
    }
    service.failNext(kLogin, Fault::answer(Value::record({{"accountId", 0}})));
    app.tap("登 录");
    EXPECT_FALSE(app.shows("服务异常")); // a refusal without a message is told by nothing
    EXPECT_FALSE(AlertManager::isShowing());
    // The teacher's login, the dropped one, the two unusable answers and the silent refusal make
    // 5. The tries with an empty account or password were stopped before sending.
    EXPECT_EQ(service.count(kLogin), 5); // none was sent again by itself
    EXPECT_EQ(SignInRecord::load(), std::nullopt);

    // Nothing is typed again here: the account and password have stayed in the form through all
    // the failures.
    app.tap("记住密码");
    app.tap("登 录");
    EXPECT_EQ(app.screen(), "InfoView");
    EXPECT_EQ(SignInRecord::load(), recordOf(sample::student));
}

TEST_F(Login, AnAcceptedLoginCannotBeCancelledHalfWay) {
    openForm();
    // The balance is asked for once the login is accepted. The first request is dropped, 确定 asks
    // again, and the repeat hangs, which holds the form half way while 取消 is tapped.
    service.failNext("/pay/balance", Fault::drop());
    service.failNext("/pay/balance", Fault::hang());
    logInByForm("xiaoming", "study123");
    app.tap("确定");
    app.tapAt(app.positionOf("取消"));
    EXPECT_EQ(app.screen(), "LoginView");
    service.release();
    EXPECT_TRUE(app.waitUntil([&] { return app.screen() == "InfoView"; }));
}

TEST_F(Login, CancelUncoversTheGuestScreenAndItsWayBackIsNotUsedForAnotherTab) {
    app.startAsGuest();
    NavManager::askForLogin({.tabRoot = "LessonView"});
    app.settle();
    app.tap("取消");
    EXPECT_TRUE(NavManager::isShown());

    askFromLessonDetail();
    app.tap("取消");
    EXPECT_EQ(app.screen(), "NoLoginLessonDetailsView");
    EXPECT_FALSE(NavManager::isShown());

    NoLoginData::noLoginViewName = {"InfoView"};
    app.push("LoginView");
    logInByForm("xiaoming", "study123");
    // InfoView stands alone: the lesson from which the guest asked earlier must not come back on
    // top of it.
    EXPECT_THAT(app.screens(), ElementsAre("InfoView"));
    EXPECT_EQ(NavManager::menu().chosen(), Tab::Me);
}

TEST_F(Login, AfterALogoutOnlyAnotherStudentLosesTheNewMarks) {
    app.logIn(sample::student);
    int silenced = 0;
    LoginHooks::silenceClassroom = [&] { ++silenced; };
    ClientDataManager::addOrderLessonData(sample::bookedLesson);
    logOut();
    EXPECT_EQ(silenced, 1);
    EXPECT_FALSE(SignInRecord::load()->autoLogin);
    app.shot("login-remembered");
    // The same student logs in with the remembered password and keeps the mark. The login as
    // xiaoyu further down is another account, and that one empties the marks.
    app.tap("登 录");
    EXPECT_EQ(app.screen(), "InfoView");
    EXPECT_THAT(ClientDataManager::getOrderLessonData(), ElementsAre(sample::bookedLesson.id));

    logOut();
    logInByForm("xiaoyu", "rain2468", "xiaoming");
    EXPECT_THAT(ClientDataManager::getOrderLessonData(), testing::IsEmpty());

    logOut();
    app.tap("取消");
    EXPECT_THAT(app.screens(), ElementsAre("NoLoginInfoView"));
}

TEST_F(Login, CancelAfterAnExpiredSessionEndsOnTheGuestMeTab) {
    app.logIn(sample::student);
    // sendObjToServer sends request 2700, so the session expires at a moment that the test
    // chooses.
    service.failNext("2700", Fault::expireSession());
    GuideManager::sendObjToServer();
    app.settle();
    app.tap("确定");
    EXPECT_FALSE(NavManager::isShown());
    app.tap("取消");

    EXPECT_THAT(app.screens(), ElementsAre("NoLoginInfoView"));
    EXPECT_TRUE(NavManager::isShown());
    EXPECT_EQ(NavManager::menu().chosen(), Tab::Me);
    EXPECT_EQ(NavManager::LoginType, NavManager::Guest);
    EXPECT_FALSE(AccountData::isLoggedIn());
    EXPECT_FALSE(SignInRecord::load()->autoLogin);
}

// Before the first login on a device has noted whether a page comes with it, a stored sign-in may bring one.
TEST_F(Login, TheBrowserEngineStartsUnseenBehindTheSplashWhenTheLoginMayOpenAPage) {
    SignOn::warmUp(); // a guest's device
    EXPECT_FALSE(WebView::topmost());

    recordOf(sample::student).save();
    QRectF viewport;
    LanguageManager::Dis.once(LanguageManager::COMPLATE, Owner::forever(), [&] {
        // Posted, so that the look at the browser comes after the event's dispatch has ended and
        // does not depend on the order of its listeners.
        post({Owner::forever(), [&] { viewport = WebView::topmost() ? WebView::topmost()->viewport() : QRectF(); }});
    });
    app.startAsGuest();
    ASSERT_EQ(AccountData::accountID(), sample::student.id);
    // A viewport with a size shows that the engine runs; a right edge at 0 or less puts it wholly
    // to the left of the screen, where it is unseen.
    EXPECT_FALSE(viewport.isEmpty());
    EXPECT_LE(viewport.right(), 0);
    EXPECT_FALSE(WebView::topmost());

    SignOn::warmUp(); // this login came without a page
    EXPECT_FALSE(WebView::topmost());
    // Sets the note by hand, so warmUp starts the engine again. No page is opened this time, and
    // the engine must still go away by itself.
    SignOn::expectPageNextRun(true);
    SignOn::warmUp();
    ASSERT_TRUE(WebView::topmost());
    EXPECT_LE(WebView::topmost()->viewport().right(), 0);
    EXPECT_TRUE(runUntil([] { return !WebView::topmost(); }));
}

TEST_F(Login, TheSignOnPageClosesItselfAndOpensOnlyWebAddresses) {
    service.school().hasSignOnPage = true;
    app.logIn(sample::student);
    EXPECT_TRUE(runUntil([] { return !WebView::topmost(); }));
    EXPECT_EQ(service.count("/web/signOn"), 1);

    // Answers the next request for the sign-on page with the given reply, and returns whether the
    // page closed by itself before the wait ran out.
    const auto visit = [&](const Reply &answer) {
        service.failNext("/web/signOn", Fault::answer(answer));
        SignOn::openPage(service.url("/web/signOn"));
        return runUntil([] { return !WebView::topmost(); });
    };
    // The empty icon keeps the browser from asking the service for one.
    service.get("/web/done/", [](const standin::Request &) { return Reply::html("<link rel=icon href=data:,>"); });
    // The jump target is percent-encoded in the address. The page closes for both targets, but
    // only the https one is handed to the browser, as the single entry in opened shows.
    EXPECT_TRUE(visit(Reply::redirect(service.url("/web/done/&jump=tel%3A110"))));
    EXPECT_TRUE(visit(Reply::redirect(service.url("/web/done/&jump=https%3A%2F%2Fexample.org%2Fnews"))));
    EXPECT_THAT(browser.opened, ElementsAre("https://example.org/news"));
    EXPECT_TRUE(visit(Reply::error(500)));
}
