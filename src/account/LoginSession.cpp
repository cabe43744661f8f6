/*
 * Switches the app's shared state between a student and a guest. begin() clears the former
 * student's traces, stores the record, fills AccountData and then starts the services that depend
 * on it; end() undoes the login, and logOut() adds the change of screen. The order in begin()
 * matters, since the clearing step compares against state that later steps overwrite.
 */
#include "account/LoginSession.h"

#include "account/LoginHooks.h"
#include "account/LoginReply.h"
#include "account/PayCenter.h"
#include "account/SignInRecord.h"
#include "account/SignOn.h"
#include "core/base/AccountData.h"
#include "core/base/ClearCache.h"
#include "core/base/ClientDataManager.h"
#include "core/net/GuideManager.h"
#include "core/session/NoLoginData.h"
#include "core/shell/NavManager.h"
#include "core/shell/PushManager.h"
#include "core/shell/ViewManager.h"

namespace {

void forgetFormerStudent(const QString &newAccount) {
    // The stored record must still be the former one here: after record.save() the two accounts
    // would always match and no marks would be cleared.
    if (const auto stored = SignInRecord::load(); stored && stored->passport != newAccount)
        ClientDataManager::clearNewMarks();
    // An expired session or a changed password comes here without a logout: the former student's lists and marks must
    // not reach the next one. A guest's lists are worth keeping.
    if (AccountData::isLoggedIn())
        ClearCache::clear();
}

void fillAccount(const LoginReply &reply, const QString &password) {
    AccountData::Data = reply.accountInfo();
    AccountData::setToken(reply.token());
    AccountData::setAccount(reply.account());
    AccountData::setPassword(password);
    AccountData::setHasSetSecurityCode(reply.hasPayPassword());
    AccountData::setPhoneNumber(reply.phone());
}

} // namespace

void LoginSession::begin(const LoginReply &reply, const SignInRecord &record) {
    forgetFormerStudent(record.passport);
    record.save();
    // A login screen opened after this shows its form and waits, unless its parameter asks for an
    // automatic login.
    NavManager::NeedLogin = true;
    NavManager::LoginType = NavManager::LoggedIn;
    fillAccount(reply, record.password);
    LoginHooks::forgetOtherStudents();
    LoginHooks::resumeStudentsWork();
    PushManager::Init();
    // Set on each login, so an account without a page also clears an expectation left by an
    // earlier one.
    SignOn::expectPageNextRun(!reply.signOnAddress().isEmpty());
    if (!reply.signOnAddress().isEmpty())
        SignOn::openPage(reply.signOnAddress());
    GuideManager::SetGuideData(reply.hintFlags());
    // LoginView listens for the coin change before it calls begin(), and goes on to the tabs from
    // there.
    PayCenter::Init(reply.account(), reply.token(), reply.record());
}

void LoginSession::end() {
    // Only the automatic login is switched off; the account and a remembered password stay for the
    // form to show.
    SignInRecord::edit([](SignInRecord &record) { record.autoLogin = false; });
    SignOn::expectPageNextRun(false);
    ClearCache::clear();
    NavManager::LoginType = NavManager::Guest;
}

void LoginSession::logOut() {
    NavManager::HideNav();
    end();
    // Both destinations are set before the swap: a cancel takes the first, a new login the second.
    NoLoginData::backView = {"NoLoginInfoView"};
    NoLoginData::noLoginViewName = {"InfoView"};
    ViewManager::SwapView("LoginView");
}
