/*
 * Takes an account, looks up its phone and opens the password reset when there is one, or the
 * screen for accounts without a phone. The view's parameter carries the state: it may bring an
 * account in, is updated as the student types, and goes on to the next screen with the outcome of
 * the lookup.
 */
#include "account/FindPasswordAccountView.h"

#include "account/AccountBoxes.h"
#include "account/AccountRules.h"
#include "account/NoPhoneView.h"
#include "account/ReSetPasswordView.h"
#include "core/base/LanguageManager.h"
#include "core/net/HttpManager.h"
#include "core/shell/ViewManager.h"
#include "widgets/TopBar.h"

void FindPasswordAccountView::init() {
    View::init();
    drawBackground(StyleConfig::C0);
    add<TopBar>(LanguageManager::getString("FindPasswordAccountViewTitleTxt"),
                TopBarOptions{.onBack = {this, &FindPasswordAccountView::close}});
    _account = AccountBoxes::addBox(*this, 0, AccountBoxes::account());
    _account->on(BaseInput::CHANGE, this, &FindPasswordAccountView::onAccountChange);
    _next = AccountBoxes::addButton(*this, _account->bottom() + AccountBoxes::kButtonGap,
                                    "FindPasswordAccountViewNextBtnTxt", {this, &FindPasswordAccountView::lookUpPhone});
    // The button starts inactive, since the box is still empty; entered() or typing activates it.
    _next->setActive(false);
    complate();
}

void FindPasswordAccountView::entered() {
    const auto given = param()["account"].toText();
    if (given.isEmpty()) {
        _account->focus();
        return;
    }
    _account->setText(given);
    _next->setActive(true); // a given account may be of any length
}

void FindPasswordAccountView::onAccountChange() {
    _next->setActive(AccountRules::isLongEnough(_account->text()));
    // Only a text that is long enough reaches the parameter, so shortening it afterwards leaves
    // the last long one there.
    if (_next->isActive())
        param().set("account", _account->text());
}

void FindPasswordAccountView::lookUpPhone() {
    // The error callback is this same method, so a repeat reads the box again and sends what it
    // holds by then.
    HttpManager::DoRequest({
        .url = AppConfig::GET_PHONE_FROM_ACCOUNT_ADDRESS,
        .param = Value::record({{"account", _account->text()}}),
        .msgNo = ApiConfig::GET_PHONE_FROM_ACCOUNT_MESSAGE,
        .waitTime = 5s,
        .onReply = {this, &FindPasswordAccountView::onPhoneBack},
        .errorCallback = {this, &FindPasswordAccountView::lookUpPhone},
    });
}

// The service answers an unknown account like one without a phone.
void FindPasswordAccountView::onPhoneBack(const Value &phone) {
    if (phone.toText().isEmpty()) {
        // The parameter outlives one lookup: a phone found for a first account must not go along
        // with a second account that has none.
        param().remove("phone");
        ViewManager::AddView(NoPhoneView::ModName, param());
    } else {
        param().set("phone", phone);
        ViewManager::AddView(ReSetPasswordView::ModName, param());
    }
}
