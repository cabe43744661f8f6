#include "account/LoginView.h"

#include "account/Bootstrap.h"
#include "account/Landing.h"
#include "account/LoginForm.h"
#include "account/LoginHooks.h"
#include "account/LoginReply.h"
#include "account/LoginSession.h"
#include "account/PayCenter.h"
#include "account/VersionGate.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/net/HttpManager.h"
#include "core/session/TimeManager.h"
#include "core/shell/AlertManager.h"
#include "core/shell/GuideWindow.h"
#include "core/shell/LockScreenManager.h"
#include "core/shell/NavManager.h"
#include "widgets/PopMessageManager.h"
#include "widgets/TopBar.h"

using LanguageManager::getString;

namespace {

void leaveRunningSession() {
    LoginHooks::silenceClassroom();
    Device::setKeepAwake(false);
    NavManager::HideNav();
    TimeManager::Stop();
}

Value loginBody(const SignInRecord &record, bool isAutomatic) {
    auto body = Value::record({{"account", record.passport},
                               {"password", record.password},
                               {"loginSign", "needUpgrade"},
                               {"localTime", QString::number(qint64(Clock::wallMs()))}});
    if (!isAutomatic)
        body.set("from", Comm::isIos() ? "lx_stu_m_ios" : "lx_stu_m_and");
    return body;
}

} // namespace

void LoginView::init() {
    View::init();
    leaveRunningSession();

    _page = add();
    const auto &page = _page;
    page->graphics().fillRect({0, 0, qorin::AppWidth, qorin::AppHeight}, StyleConfig::C0);
    page->add<TopBar>(getString("LoginViewTitleTxt"))
        ->addText(getString("global_cancel"), {this, [this] { Landing::cancel(*this); }}, TopBar::Side::Left,
                  TopBar::Press::Still);
    _form = page->add<LoginForm>();
    _form->on(LoginForm::SUBMIT, this, [this] { logIn({.record = _form->entry()}); });
    page->setVisible(NavManager::NeedLogin);
    complate();
}

void LoginView::entered() {
    if (Comm::isIos())
        qorin::ChangeBgColor(StyleConfig::C6, StripChange::AtOnce);
    if (GuideWindow::isDue())
        showGuide();
    else
        checkVersion();
}

// A registration or a password reset may have changed the stored record.
void LoginView::revealed() {
    _form->prefill();
}

void LoginView::showGuide() {
    auto *const guide = add<GuideWindow>().get();
    guide->once(GuideWindow::GUIDE_END, this, [this, guide] {
        GuideWindow::markShown();
        guide->removeFromParent();
        checkVersion();
    });
}

void LoginView::checkVersion() {
    VersionGate::check(param()["autoUpdate"] ? VersionGate::Update::AtOnce : VersionGate::Update::AfterOk,
                       {this, &LoginView::decideOnLogin});
}

void LoginView::decideOnLogin() {
    const bool isAskedTo = param()["autoLogin"].toBool();
    if (NavManager::NeedLogin && !isAskedTo)
        return;
    const auto record = SignInRecord::load();
    if (record && record->isComplete() && (record->autoLogin || isAskedTo))
        logIn({.record = *record, .isAutomatic = true});
    else
        startAsGuest();
}

void LoginView::startAsGuest() {
    NavManager::LoginType = NavManager::Guest;
    Bootstrap::forGuest({this, &LoginView::enterTabs});
}

void LoginView::logIn(const Attempt &attempt) {
    // After a failure the student taps the button again; an automatic login has nobody to do that.
    const auto retry = attempt.isAutomatic ? Callback<>(this, [this, attempt] { logIn(attempt); }) : Callback<>();
    HttpManager::DoRequest({
        .url = AppConfig::LOGIN_ADDRESS,
        .param = loginBody(attempt.record, attempt.isAutomatic),
        .msgNo = ApiConfig::LOGIN_API_MESSAGE,
        .waitTime = attempt.isAutomatic ? 10s : 5s,
        .onReply = {this, [=, this](const Value &reply) { onLoginBack(attempt, LoginReply(reply)); }},
        .errorCallback = retry,
    });
}

void LoginView::onLoginBack(const Attempt &attempt, const LoginReply &reply) {
    switch (reply.verdict()) {
    case LoginReply::Verdict::Accepted:
        reply.applyServiceAddresses();
        startSession(attempt.record, reply);
        break;
    case LoginReply::Verdict::Refused:
        if (!reply.refusal().isEmpty())
            PopMessageManager::addMessage(reply.refusal());
        SignInRecord::forget();
        decideOnLogin();
        break;
    case LoginReply::Verdict::NotAStudent:
        reply.applyServiceAddresses();
        PopMessageManager::addMessage(getString("loginViewLoginErrorRoleType"));
        // A form on show waits as it is; a hidden road has no form to wait on and starts the guest instead.
        if (attempt.isAutomatic && !NavManager::NeedLogin)
            startAsGuest();
        break;
    case LoginReply::Verdict::Unreadable:
        // A reply without a session to start: asking again would bring the same reply and the same alert, so the
        // student is shown the form instead.
        AlertManager::ask(getString("httpLoginedError"), AlertType::Ok, {this, &LoginView::showForm});
        break;
    }
}

// From here on the form waits, as after any login that the student asked for.
void LoginView::showForm() {
    NavManager::NeedLogin = true;
    _page->setVisible(true);
}

void LoginView::startSession(SignInRecord record, const LoginReply &reply) {
    LockScreenManager::Lock();
    setChildrenTakeInput(false); // a failed step lifts the lock, and there is no way back from here
    PayCenter::Dis.once(PayCenter::COIN_CHANGE, this, [this] { Bootstrap::forStudent({this, &LoginView::enterTabs}); });
    record.autoLogin = true;
    LoginSession::begin(reply, record);
}

void LoginView::enterTabs() {
    Landing::enterTabs(*this);
    TimeManager::Start();
}
