/*
 * Resets a password with an SMS code, for an account and phone that are given and cannot be edited
 * here. Edits in the boxes decide whether the submit button is active. An accepted reset is
 * written to the sign-in record before the student is led back to the login screen.
 */
#include "account/ReSetPasswordView.h"

#include "account/AccountBoxes.h"
#include "account/AccountRules.h"
#include "account/LoginView.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/net/HttpManager.h"
#include "core/shell/AlertManager.h"
#include "core/shell/ViewManager.h"
#include "widgets/PopMessageManager.h"
#include "widgets/TopBar.h"

#include <ranges>

using namespace AccountRules;

namespace {

constexpr auto kDone = "0";

// Called for refusals alone. Codes other than "12" and "13", an empty reply included, get the
// general text.
QString refusalText(const QString &reply) {
    if (reply == "12")
        return "验证码过期，请重新获取";
    return reply == "13" ? "验证码不存在" : "验证码错误，重置密码失败";
}

} // namespace

void ReSetPasswordView::init() {
    View::init();
    drawBackground(StyleConfig::C0);
    add<TopBar>(LanguageManager::getString("ReSetPasswordViewTitleTxt"),
                TopBarOptions{.onBack = {this, &ReSetPasswordView::close}});
    _account = addFixedBox(0, AccountBoxes::account());
    _phone = addFixedBox(1, AccountBoxes::phone());
    _code = AccountBoxes::addBox(*this, 2, AccountBoxes::smsCode());
    _getCode = AccountBoxes::addSmsButton(*this, *_code, {this, &ReSetPasswordView::requestCode});
    _password = AccountBoxes::addBox(*this, 3, AccountBoxes::newPassword());
    _submit = AccountBoxes::addButton(*this, _password->bottom() + AccountBoxes::kButtonGap,
                                      "ReSetPasswordViewSubmitBtnTxt", {this, &ReSetPasswordView::submit});
    on(BaseInput::CHANGE, this, &ReSetPasswordView::updateSubmitButton);
    // Sets the button's first state, before any box has changed.
    updateSubmitButton();
    complate();
}

void ReSetPasswordView::entered() {
    _account->setText(account());
    // The box holds the masked number, so the requests take phone() and not the text on show.
    _phone->setText(Comm::HidePhoneNumber(phone()));
}

Ref<BaseInput> ReSetPasswordView::addFixedBox(int row, const InputOptions &options) {
    auto fixed = options;
    fixed.needInput = false;
    auto box = AccountBoxes::addBox(*this, row, fixed);
    box->setTouchable(false);
    return box;
}

// The code must have exactly kSmsCodeLength characters, while account and password need a minimum
// length.
void ReSetPasswordView::updateSubmitButton() {
    _submit->setActive(isLongEnough(account()) && isLongEnough(_password->text())
                       && _code->text().size() == kSmsCodeLength);
}

void ReSetPasswordView::requestCode() {
    HttpManager::DoRequest({
        .url = AppConfig::REG_GET_REG_SMS_ADDRESS,
        .param = Value::record({{"phoneNumber", phone()}}),
        .msgNo = ApiConfig::GET_REG_SMS_CODE_MESSAGE,
        .waitTime = 5s,
        .onReply = {_getCode.get(), &SmsCodeButton::startCountdown},
        .errorCallback = {this, &ReSetPasswordView::requestCode},
    });
}

// A retry runs this method again and so sends what the boxes hold by then.
void ReSetPasswordView::submit() {
    HttpManager::DoRequest({
        .url = AppConfig::RESET_PASSWORD_ADDRESS,
        .param = Value::record(
            {{"phone", phone()}, {"code", _code->text()}, {"account", account()}, {"new_password", _password->text()}}),
        .msgNo = ApiConfig::RESET_PASSWORD_MESSAGE,
        .waitTime = 5s,
        .onReply = {this, &ReSetPasswordView::onResetBack},
        .errorCallback = {this, &ReSetPasswordView::submit},
    });
}

void ReSetPasswordView::onResetBack(const Value &reply) {
    if (reply.toText() != kDone)
        return PopMessageManager::addMessage(refusalText(reply.toText()));
    // Stored now, while the password box still exists, so that the record matches the new
    // password.
    SignInRecord::edit([this](SignInRecord &record) {
        record.passport = account();
        record.password = _password->text();
    });
    AlertManager::ask("修改密码成功，点击确定返回登录", AlertType::Ok, {this, &ReSetPasswordView::returnToLogin});
}

// Removes the views between this one and the login screen, then closes this one. With Login, A, B
// and this view stacked, B and A go at once and the loop stops at Login.
void ReSetPasswordView::returnToLogin() {
    const auto stack = ViewManager::stack();
    for (auto *const view : stack | std::views::reverse) {
        if (view->name() == LoginView::ModName)
            break;
        // This view is left out because close() below still needs it.
        if (view != this)
            ViewManager::removeView(view, ViewManager::Exit::AtOnce);
    }
    close();
}
