// The fixture for the journeys that pass through the login screen.
#pragma once

#include "account/SignInRecord.h"
#include "core/base/AccountData.h"
#include "core/base/ClearCache.h"
#include "core/shell/NavManager.h"
#include "support/Journey.h"

class AccountJourney : public Journey {
protected:
    static constexpr auto kNetworkAlert = "网络连接失败";
    static constexpr auto kLogin = "/loginServlet";

    static SignInRecord recordOf(const sample::Account &account) {
        return {.passport = account.account, .password = account.password, .remeber = true, .autoLogin = true};
    }

    // As a guest who wants the me tab.
    void openForm() {
        app.startAsGuest();
        NavManager::askForLogin({.tabRoot = "InfoView"});
        app.settle();
    }

    // `shown` is what the account box holds now.
    void logInByForm(const QString &account, const QString &password, const QString &shown = "请输入账号") {
        app.fill(shown, account);
        app.fill("请输入密码", password);
        app.tap("登 录");
    }

    // What a new start does after its splash: memory is gone and the files stay.
    void restart() {
        service.clearLog();
        app.restart();
    }

    // Whether a tap on the text goes unheard by the service.
    [[nodiscard]] bool sendsNothing(const QString &text, const standin::Match &match) {
        const int before = service.count(match);
        app.tapAt(app.positionOf(text));
        return service.count(match) == before;
    }

    void letToastsFade() { app.advance(3s); }
};
