#include "core/base/AppConfig.h"
#include "core/base/LanguageManager.h"
#include "core/shell/NavManager.h"
#include "support/Drawn.h"
#include "support/Journey.h"
#include "support/MeTabTaps.h"

namespace {

using standin::Fault;
using testing::ElementsAre;

class About : public Journey {
protected:
    void open() {
        app.logIn(sample::student);
        tapThroughMeTab(app, {"关于"});
    }
};

TEST_F(About, TheVersionCheckOffersOnlyAnotherVersion) {
    app.useDevice(Device::Profile::Android); // iOS opens the download page without asking again
    open();
    app.shot("about");
    app.tap("产品介绍");
    app.shot("about-company-page");
    app.tapNamed("back");
    app.tap("检查更新");
    EXPECT_TRUE(app.shows("当前已是最新版本"));
    app.advance(3s);

    // An answer that cannot be read is reported like a lost connection, and its dialog must be
    // closed before the next check.
    service.failNext("/phoneVersion.xml", Fault::garble());
    app.tap("检查更新");
    EXPECT_TRUE(app.shows("网络连接失败"));
    app.tap("确定");

    service.school().appVersion = "0.9";
    app.tap("检查更新");
    app.shot("about-update");
    app.tap("取消");
    EXPECT_EQ(app.screen(), "AboutApp");

    app.tap("检查更新");
    app.tap("前往更新");
    // Going to the update leaves the login screen alone on the stack with the prompt still over
    // it, so the journey ends with the app locked on purpose.
    EXPECT_THAT(app.screens(), ElementsAre("LoginView"));
    EXPECT_FALSE(NavManager::isShown());
    EXPECT_TRUE(app.shows("立即更新"));
    app.expectLockAtEnd();
}

// The logo and the description keep their places and their gap as drawn, on a tall screen and on a wide one.
class CompanyPage : public About, public testing::WithParamInterface<QSize> {};

TEST_P(CompanyPage, StandsUndistortedInTheMiddle) {
    app.useDevice(Device::Profile::Android, GetParam());
    open();
    app.tap("产品介绍");
    const auto description = drawnText(LanguageManager::getString("ProductDescContent"));
    const auto logo = drawnPictureIn({0, 261, qorin::AppWidth, 400});
    // Either search may find nothing, and both results are dereferenced below.
    ASSERT_TRUE(logo && description);
    EXPECT_NEAR(logo->center().x(), qorin::AppWidth / 2, 1);
    EXPECT_NEAR(description->center().x(), qorin::AppWidth / 2, 1);
    EXPECT_NEAR(description->top(), logo->bottom() + 104, 1);
}

// The heights are about 2.2 and 1.3 times the widths, so a layout that stretched with the screen
// would miss the gap of 104 on at least one.
INSTANTIATE_TEST_SUITE_P(Screens, CompanyPage, testing::Values(QSize(1080, 2400), QSize(1536, 2048)));

TEST_F(About, TheCompanyPageLeadsToTheWebSiteThePhoneAndTheMap) {
    app.useDevice(Device::Profile::Ios, {640, 1136});
    open();
    app.tap("产品介绍");
    app.shot("about-company");
    app.tap("网址");
    app.tap("电话");
    app.tap("呼叫");
    app.shot("about-call");
    EXPECT_THAT(browser.opened, ElementsAre("https://www.example.com", "tel:" + AppConfig::ABOUT_COMPANY_TEL));
    // The call prompt is still open after dialling and has to be dismissed before the map can be
    // tapped.
    app.tap("取消");

    app.tap("学堂大厦");
    app.advance(1s);
    EXPECT_TRUE(Device::isFullScreen());
    app.shot("about-map");
    // A drag moves about in the map and must not count as the tap that closes it.
    app.drag({540, 1200}, {540, 800});
    EXPECT_EQ(app.screen(), "CompanyMapView");
    app.tapAt({540, 900});
    EXPECT_EQ(app.screen(), "CompanyInfoView");
    // Full screen is checked only after a second, on the way in as on the way out.
    app.advance(1s);
    EXPECT_FALSE(Device::isFullScreen());

    app.tapNamed("back");
    app.tapNamed("back");
    EXPECT_EQ(app.screen(), "InfoView");
    EXPECT_TRUE(NavManager::isShown());
}

} // namespace
