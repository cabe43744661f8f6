// The login screen, which also drives the start-up road each time it opens: first-run guide, version check, then an
// automatic login, the guest start or the waiting form. Until a login has been asked for it shows nothing of its own.
//
// Parameters: {autoLogin: true} logs in with the stored record even when the form shows; {autoUpdate: true} starts a
// forced update without waiting for OK.
#pragma once

#include "account/SignInRecord.h"
#include "core/shell/View.h"

class LoginForm;
class LoginReply;

class LoginView final : public View {
public:
    static constexpr auto ModName = "LoginView";

    explicit LoginView(Value param) : View(ModName, std::move(param)) {}

    void init() override;
    void entered() override;
    void revealed() override;

private:
    struct Attempt {
        SignInRecord record;
        bool isAutomatic = false;
    };

    void showGuide();
    void checkVersion();
    void decideOnLogin();
    void startAsGuest();

    void logIn(const Attempt &attempt);
    void onLoginBack(const Attempt &attempt, const LoginReply &reply);
    void showForm();
    void startSession(SignInRecord record, const LoginReply &reply);
    void enterTabs();

    Ref<Node> _page; // what carries the form, hidden until a login is asked for
    Ref<LoginForm> _form;
};
