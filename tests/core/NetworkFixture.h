// The app's shell with a logged-in student, and every address of the service pointing at a server that the test
// scripts. Nothing here waits for the app to come to rest unless asked to, so requests can be left hanging.
#pragma once

#include "core/base/AccountData.h"
#include "core/base/LanguageManager.h"
#include "core/shell/AlertManager.h"
#include "core/shell/LockScreenManager.h"
#include "platform/device/Settings.h"
#include "platform/events/Async.h"
#include "support/AppTest.h"
#include "support/ProbeView.h"
#include "support/WireServer.h"

inline constexpr auto kNetworkAlert = "httpManagerNetError";
inline constexpr auto kReplyAlert = "httpLoginedError";

class NetworkFixture : public AppTest, public Owner {
protected:
    void SetUp() override {
        const auto port = QString::number(server.port());
        Settings::set("service/http_port", port);
        Settings::set("service/link_port", port);
        Settings::set("service/web_api_host", "127.0.0.1:" + port);
        AppTest::SetUp();
        ProbeView::registerAs({"LoginView", "ClassCenterView"});
        AccountData::Data = Value::record({{"accountId", 7}, {"Account", "ming"}, {"Token", "T"}});
    }

    void TearDown() override { LockScreenManager::UnLock(); }

    // Expects an alert with the text of that key, and presses its OK.
    void confirm(const char *textKey) {
        ASSERT_TRUE(app.shows(LanguageManager::getString(textKey)));
        app.press(app.positionOf(LanguageManager::getString("AlertBox_ok")));
        app.release();
    }

    // Waits for the requests and decoders, while the clock stands still.
    static void finishWork() {
        ASSERT_TRUE(runUntil([] { return PendingWork::count() == 0; }));
    }

    [[nodiscard]] static bool hasAlert() { return AlertManager::isShowing(); }
    [[nodiscard]] static bool isLocked() { return LockScreenManager::isLocked(); }

    WireServer server;
};
