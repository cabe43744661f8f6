/*
 * Plays the start of the app against a service whose version file, login and later requests can be
 * made to fail, and checks which screen or box the start ends in. The version file comes first:
 * when it names another version or cannot be read, the update box stops the start before any
 * login. Otherwise a usable sign-in record leads to the student's lessons, and without one the
 * guest's lessons open. Versions, faults and records must be in place before the step that is to
 * meet them.
 */
#include "core/base/AppConfig.h"
#include "core/base/ClientDataManager.h"
#include "core/session/AddressTables.h"
#include "core/shell/AlertManager.h"
#include "support/AccountJourney.h"
#include "widgets/GradeChoices.h"

using standin::Fault;
using standin::Reply;
using testing::ElementsAre;

class StartUp : public AccountJourney {
protected:
    // The Android name of the file. The iOS profile asks for phoneIosVersion.xml, so a test that
    // sets a fault on this name has to pick the Android device before it starts.
    static constexpr auto kVersionFile = "/phoneVersion.xml";

    void startAgainst(const QString &version) {
        service.school().appVersion = version;
        app.startAsGuest();
    }
};

TEST_F(StartUp, FirstStartLeadsThroughTheGuideToTheGuestLessons) {
    const auto *const versionFile =
        Device::profile() == Device::Profile::Ios ? "phoneIosVersion.xml" : "phoneVersion.xml";
    app.start();
    // The splash holds for three seconds: at 2800 ms no screen is up yet, and the 200 ms below
    // bring the guide.
    app.advance(2800ms);
    EXPECT_EQ(app.screen(), "");
    app.shot("start-splash");
    app.advance(200ms);
    // Shoots pages 1 to 3, dragging on after each one, so the loop leaves the guide on page 4.
    for (int page = 1; page < 4; ++page) {
        app.shot(QString("start-guide-%1").arg(page));
        app.drag({900, 900}, {200, 900});
    }
    app.shot("start-guide-4");
    // The guide runs without a single request; the version file is fetched once the guide is left.
    EXPECT_EQ(service.count(), 0);
    app.tap("开始学习之旅");

    EXPECT_THAT(app.screens(), ElementsAre("NoLoginLessonView"));
    EXPECT_EQ(NavManager::menu().chosen(), Tab::Lessons);
    EXPECT_THAT(service.order().mid(0, 2),
                ElementsAre(QString("/svc/download/zeduroDizev/") + versionFile, "/svc/updateModels"));
    EXPECT_EQ(service.count(kLogin) + service.count("/pay/balance") + service.count("2401"), 0);
    EXPECT_EQ(ProvinceData::getNameById("330000"), "浙江");
    for (const int grade : AppConfig::GRADE_CONFIG.first())
        EXPECT_EQ(GradeChoices::subjectsFiledUnder(grade).at(1).label, "数学") << grade;
    // The guide's file now holds an empty line and then the version, and the restart below goes
    // straight to the lessons.
    EXPECT_EQ(ClientDataManager::getData(AppConfig::GUIDE_FILE), "\n" + Device::appVersion());

    restart();
    EXPECT_EQ(app.screen(), "NoLoginLessonView");
}

TEST_F(StartUp, AnotherVersionShowsOnlyTheUpdateBoxWhichOutlastsTheQuitQuestion) {
    recordOf(sample::student).save();
    startAgainst("0.9");
    app.shot("start-forced-update");
    // The one request is for the version file: the saved record is not used while the update box
    // is up.
    EXPECT_EQ(service.count(), 1);
    EXPECT_FALSE(app.shows("账号登录"));

    // 取消 answers the quit question and leaves the update box beneath it; the second time, 确定
    // quits.
    app.backKey();
    app.tap("取消");
    EXPECT_TRUE(app.shows("课堂语音更清晰"));
    app.backKey();
    app.tap("确定");
    EXPECT_TRUE(Device::hasExited());
}

TEST_F(StartUp, AndroidDownloadsThePackageOrQuits) {
    app.useDevice(Device::Profile::Android);
    startAgainst("9.0");
    app.tap("前往更新");
    app.tap("立即更新");
    EXPECT_THAT(browser.opened, ElementsAre(service.url("/web/download/qorin.apk")));
    EXPECT_FALSE(Device::hasExited());
    app.tap("退出");
    EXPECT_TRUE(Device::hasExited());
}

TEST_F(StartUp, IosOpensTheDownloadPageAtOnceForAnAcceptedOffer) {
    app.useDevice(Device::Profile::Ios, {768, 1024});
    app.startAsGuest();
    // Raised only after the start, so that the start itself passes and the login screen is the one
    // to find the new version.
    service.school().appVersion = "9.0";
    app.swapTo("LoginView", Value::record({{"autoUpdate", true}}));
    EXPECT_THAT(browser.opened, ElementsAre(service.url("/web/download")));
    EXPECT_TRUE(app.shows("前往更新"));
}

TEST_F(StartUp, IosHandsAnInstallLinkToTheSystemAsGiven) {
    constexpr auto kInstallLink = "itms-services://?action=download-manifest&url=https://a/qorin.plist";
    app.useDevice(Device::Profile::Ios, {768, 1024});
    service.failNext("/phoneIosVersion.xml",
                     Fault::answer(Reply::xml(QString("<u><versionNumber>9</versionNumber><downloadURL>%1</downloadURL>"
                                                      "</u>")
                                                  .arg(QString(kInstallLink).toHtmlEscaped()))));
    app.startAsGuest();
    app.tap("前往更新");
    EXPECT_THAT(browser.opened, ElementsAre(kInstallLink));
    EXPECT_TRUE(app.shows("前往更新"));
}

TEST_F(StartUp, AVersionFileThatCameNeverBringsTheNetworkAlertButTheUpdateWhenItDiffers) {
    app.useDevice(Device::Profile::Android);
    recordOf(sample::student).save();
    // A garbled file still counts as an answer, and as a version that differs: the update box
    // comes and no login is sent.
    service.failNext(kVersionFile, Fault::garble());
    app.startAsGuest();
    EXPECT_TRUE(app.shows("前往更新"));
    EXPECT_FALSE(app.shows(kNetworkAlert));
    EXPECT_EQ(service.count(kLogin), 0);

    AlertManager::HideAlert();
    service.failNext(kVersionFile, Fault::answer(Reply::xml("<u><versionNumber>9</versionNumber>"
                                                            "<downloadURL>http://a/..</downloadURL></u>")));
    restart();
    app.tap("前往更新");
    EXPECT_TRUE(app.shows("立即更新"));
    EXPECT_EQ(service.count(kLogin), 0);
    app.expectLockAtEnd();
}

TEST_F(StartUp, EveryStepIsSentAgainAfterItsAlert) {
    // Each fault is used up by one request, so seven taps on 确定 get past them all. /updateModels
    // stands here twice and therefore fails twice in a row, once with an odd answer and once with
    // none.
    const std::vector<std::pair<standin::Match, Fault>> faults{
        {kVersionFile, Fault::drop()},    {kLogin, Fault::refuse()},
        {"/pay/balance", Fault::drop()},  {"/updateModels", Fault::answer(Value::record({{"message", "oops"}}))},
        {"/updateModels", Fault::drop()}, {"2600", Fault::garble()},
        {"2401", Fault::refuse()},
    };
    for (const auto &[match, fault] : faults)
        service.failNext(match, fault);
    app.useDevice(Device::Profile::Android); // the faults are on its version file
    recordOf(sample::student).save();
    app.startAsGuest();

    for (const auto &[match, fault] : faults) {
        ASSERT_EQ(app.screen(), "LoginView") << qPrintable(match.name);
        app.tap("确定");
    }
    EXPECT_EQ(app.screen(), "LessonView");
}

TEST_F(StartUp, AnUnreadableLoginReplyLeadsToTheFormAndIsNotAskedForAgain) {
    recordOf(sample::student).save();
    // The account info is JSON cut off after its first brace: the reply arrives but cannot be
    // read. Asking again would not help, so 确定 leads to the form and the login count stays at 1.
    service.failNext(kLogin, Fault::answer(Value::record({{"accountId", 7}, {"accountInfo", "{"}})));
    app.startAsGuest();
    EXPECT_TRUE(app.shows("服务异常"));
    app.tap("确定");
    EXPECT_EQ(service.count(kLogin), 1);
    EXPECT_TRUE(app.shows("账号登录"));
    app.shot("start-unreadable-login");
    app.tap("登 录");
    EXPECT_EQ(app.screen(), "LessonView");
}

TEST_F(StartUp, AStoredRecordThatDoesNotLogAStudentInEndsInTheGuestStart) {
    recordOf(sample::teacher).save();
    app.startAsGuest();
    EXPECT_TRUE(app.shows("只有学生账号才能登录。"));
    EXPECT_EQ(app.screen(), "NoLoginLessonView");

    // A refused password also erases the record, so that later starts do not try it again.
    SignInRecord{.passport = "xiaoming", .password = "outdated", .autoLogin = true}.save();
    restart();
    EXPECT_EQ(app.screen(), "NoLoginLessonView");
    EXPECT_EQ(SignInRecord::load(), std::nullopt);

    // A record with autoLogin off, one without a password and one that is not JSON: none of them
    // may cause a login request.
    for (const auto *stored : {R"({"passport":"xiaoming","password":"study123","autoLogin":0})",
                               R"({"passport":"xiaoming","autoLogin":1})", "{broken"}) {
        ClientDataManager::saveData(ClientDataManager::PASSPORT_DATA, stored);
        restart();
        EXPECT_EQ(app.screen(), "NoLoginLessonView") << stored;
        EXPECT_EQ(service.count(kLogin), 0) << stored;
    }
}
