/*
 * Covers what the shell hands to the platform: the update question, push registration and sharing.
 * Taps go through the simulated app, and the results are read from recording doubles: the
 * browser's opened addresses, the calls of PushExtension and the last content given to ShareKit.
 * The fixtures choose Android or iOS before the base SetUp, because push and sharing do nothing on
 * iOS. Account and share texts are static state, set by each test that needs them.
 */
#include "core/base/AccountData.h"
#include "core/base/AppConfig.h"
#include "core/shell/AndroidLib.h"
#include "core/shell/LockScreenManager.h"
#include "core/shell/PelmoExtensionHelper.h"
#include "core/shell/PushManager.h"
#include "core/shell/ShareManager.h"
#include "platform/device/PushExtension.h"
#include "platform/device/ShareKit.h"
#include "support/AppTest.h"
#include "support/FakeBrowser.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Update : public AppTest, public Owner {
protected:
    void offer(const QString &address) {
        // The question is asked with the screen locked, as it must stay usable above the lock.
        // Nothing here unlocks again, so the fixture is told to expect the lock at the end.
        LockScreenManager::Lock();
        app.expectLockAtEnd();
        auto &helper = PelmoExtensionHelper::getInstance();
        // Listens before update is called, so that no answer can be missed.
        helper.on(ExtensionSyncEvent::EXTENSION_SYNC_EVENT, this,
                  [this](const ExtensionSyncEvent &event) { answers << event.code; });
        helper.apkupdateSDK.update({address, "app.apk", "澜栖学堂", "下载了", "1.4.8", "1.5.0"});
    }

    FakeBrowser browser;
    QStringList answers;
};

// Push and sharing go through the Android extensions; iOS has neither.
class OnAndroid : public AppTest {
protected:
    void SetUp() override {
        app.useDevice(Device::Profile::Android);
        AppTest::SetUp();
    }
};

using Push = OnAndroid;
using Share = OnAndroid;

class OnIos : public AppTest {
protected:
    void SetUp() override {
        app.useDevice(Device::Profile::Ios, {540, 960});
        AppTest::SetUp();
    }
};

} // namespace

TEST_F(Update, AsksAboveTheLockAndAlwaysLeavesAWayOut) {
    offer("https://example.org/app.apk");
    app.backKey();
    // The back key neither closes the update question nor puts the quit question over it.
    EXPECT_FALSE(app.shows("确定退出？"));
    EXPECT_TRUE(app.shows("发现新版本 1.5.0（当前版本 1.4.8）"));
    app.shot("update-question");

    app.tap("立即更新");
    EXPECT_THAT(browser.opened, ElementsAre("https://example.org/app.apk"));
    EXPECT_THAT(answers, ElementsAre(ExtensionSyncEvent::ACCEPTED));

    // Accepting left the question open, so the student can still leave; that reports DECLINED
    // after the ACCEPTED, and only then does the question go.
    app.tap("退出");
    EXPECT_THAT(answers, ElementsAre(ExtensionSyncEvent::ACCEPTED, ExtensionSyncEvent::DECLINED));
    EXPECT_FALSE(app.shows("退出"));
}

TEST_F(Update, AnAddressThatIsNoWebPageIsNeitherOpenedNorAccepted) {
    offer("file:///usr/bin/xterm");
    app.tap("立即更新");
    // The refusal is told on the screen alone: no event is sent, so a listener cannot take it for
    // an acceptance.
    EXPECT_TRUE(app.shows("无法打开下载地址"));
    EXPECT_THAT(browser.opened, IsEmpty());
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Push, EachLoginRegistersUnderItsOwnAccount) {
    AccountData::Data = Value::record();
    // Init runs again at the second login and must repeat the whole sequence, with the alias of
    // the account set at that moment.
    for (const char *account : {"lin", "zhou"}) {
        AccountData::setAccount(account);
        PushManager::Init();
    }
    EXPECT_EQ(PushExtension::calls(),
              (QList<QStringList>{{"reg"}, {"init"}, {"set_alias", "lin"}, {"reg"}, {"init"}, {"set_alias", "zhou"}}));
}

TEST_F(Push, KnownNoticesBecomeEvents) {
    AndroidLib push;
    QStringList heard;
    for (const char *type : {"onOpened", "onNotify", "onMsg"})
        push.on(type, &push, [&](const MyEvent &event) { heard << event.type() + " " + event.data; });
    for (const char *code : {"recv_msg", "onMsg", "onOpen", "recv_notify"})
        push.extCtx->notify(code, "7");
    // Three of the four codes are known: onMsg keeps its name, onOpen becomes onOpened and
    // recv_notify becomes onNotify. For recv_msg no listener is called.
    EXPECT_THAT(heard, ElementsAre("onMsg 7", "onOpened 7", "onNotify 7"));
}

TEST_F(Share, OffersTheCardAndSaysThatNoClientIsInstalled) {
    AppConfig::DOWNLOAD_PAGE_URL = "https://example.org/get";
    ShareManager::shareStr = "分数的加减法";
    ShareManager::shareDescStr = "一起加入吧！";
    ShareManager::showShareArea();
    app.settle();
    EXPECT_THAT(app.texts(), ElementsAre("分享到", "微信好友", "朋友圈", "QQ好友", "QQ空间", "取消"));
    // The title joins the two share strings with a line break.
    EXPECT_EQ(ShareKit::lastContent().title, "分数的加减法\n一起加入吧！");
    EXPECT_EQ(ShareKit::lastContent().url, "https://example.org/get");
    EXPECT_EQ(ShareKit::lastAnchor().point, QPointF(320, 460));
    EXPECT_EQ(ShareKit::lastAnchor().arrowDirections, 15);
    app.shot("share-menu");

    app.tap("朋友圈");
    // The message replaces the menu: none of its entries is left.
    EXPECT_THAT(app.texts(), ElementsAre("尚未安装客户端"));
}

TEST_F(Share, EveryWayOfCancellingIsSilent) {
    // The cancel button, a tap at a point away from the entries, and the back key. The menu is
    // opened anew for each.
    const std::function<void()> ways[] = {[&] { app.tap("取消"); },
                                          [&] {
                                              app.tapAt({540, 300});
                                          },
                                          [&] { app.backKey(); }};
    for (const auto &cancel : ways) {
        ShareManager::showShareArea();
        app.settle();
        cancel();
        EXPECT_THAT(app.texts(), IsEmpty());
    }
    // With the menu gone the back key asks about quitting again, so no cancelled menu still holds
    // on to the key.
    app.backKey();
    EXPECT_TRUE(app.shows("确定退出？"));
}

TEST_F(OnIos, ThereIsNeitherPushNorSharing) {
    PushManager::Init();
    ShareManager::showShareArea();
    app.settle();
    EXPECT_THAT(PushExtension::calls(), IsEmpty());
    EXPECT_THAT(app.texts(), IsEmpty());
}
