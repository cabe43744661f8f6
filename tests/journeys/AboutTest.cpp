#include "core/base/AppConfig.h"
#include "core/shell/NavManager.h"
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
    EXPECT_THAT(app.screens(), ElementsAre("LoginView"));
    EXPECT_FALSE(NavManager::isShown());
    EXPECT_TRUE(app.shows("立即更新"));
    app.expectLockAtEnd();
}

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
    app.tap("取消");

    app.tap("学堂大厦");
    app.advance(1s);
    EXPECT_TRUE(Device::isFullScreen());
    app.shot("about-map");
    app.drag({540, 1200}, {540, 800});
    EXPECT_EQ(app.screen(), "CompanyMapView");
    app.tapAt({540, 900});
    EXPECT_EQ(app.screen(), "CompanyInfoView");
    app.advance(1s);
    EXPECT_FALSE(Device::isFullScreen());

    app.tapNamed("back");
    app.tapNamed("back");
    EXPECT_EQ(app.screen(), "InfoView");
    EXPECT_TRUE(NavManager::isShown());
}

} // namespace
