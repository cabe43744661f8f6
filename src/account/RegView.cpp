/*
 * Builds the registration form and takes it through three exchanges with the service: a check of
 * the account name, the request for an SMS code, and the registration itself. The boxes hold the
 * form's state, and each request reads them afresh when it is sent. The submit button follows a
 * light test of the boxes, while the full test runs on submit. After a success the new login is
 * stored on the device, and the view either closes or hands over to the login screen.
 */
#include "account/RegView.h"

#include "account/AccountBoxes.h"
#include "account/AccountRules.h"
#include "account/Landing.h"
#include "account/LoginView.h"
#include "account/RegRuleView.h"
#include "core/base/ClientDataManager.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/net/HttpManager.h"
#include "core/shell/AlertManager.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "widgets/ChoseBox.h"
#include "widgets/Form.h"
#include "widgets/PopMessageManager.h"
#include "widgets/TopBar.h"

using LanguageManager::getString;
using namespace AccountRules;
using namespace StyleConfig;

namespace {

constexpr qreal kAgreementTop = 870;
constexpr qreal kButtonTop = 1000;

constexpr auto kAccountRefused = "0";
constexpr auto kPhoneTaken = "1";
constexpr int kWrongSmsCode = 11;

// Code 11 shows the local SMS text even when the reply brings a message, and so does a reply
// without a message. Any other code with the message "Name in use" shows "Name in use".
QString refusalText(const Value &reply) {
    const auto message = reply["message"].toText();
    return reply["code"] == kWrongSmsCode || message.isEmpty() ? getString("RegViewSmsCodeWrongTxt") : message;
}

} // namespace

void RegView::init() {
    View::init();
    NavManager::HideNav();
    drawBackground();
    add<TopBar>(getString("RegViewTitleTxt"), TopBarOptions{.onBack = {this, &RegView::goBack}});
    addBoxes();
    // Needs addBoxes to have run, because the fill ends at the bottom of the code box.
    graphics().fillRect({0, 0, qorin::AppWidth, _code->bottom()}, C0); // white down to the SMS code, grey below
    addAgreement();
    _register = AccountBoxes::addButton(*this, kButtonTop, "RegView_regBtn", {this, &RegView::submit});
    on(BaseInput::CHANGE, this, &RegView::updateRegisterButton);
    // Run once by hand, as no box has changed yet: the empty boxes make the button start inactive
    // although the agreement is ticked.
    updateRegisterButton();
    complate();
}

void RegView::addBoxes() {
    using namespace AccountBoxes;
    _account = addBox(*this, 0, account());
    _password = addBox(*this, 1, newPassword());
    _phone = addBox(*this, 2, phone());
    _code = addBox(*this, 3, smsCode());
    _getCode = addSmsButton(*this, *_code, {this, &RegView::askForCode});
    // Closed until the phone listener below finds a number that passes Comm::checkPhoneNumber. It
    // is tested at each change, so spoiling a good number closes the button again.
    _getCode->setAllowed(false);

    // An edit makes the earlier answer worthless, since it was about another name. The new name is
    // asked about when the box loses focus, not at each change.
    _account->on(BaseInput::CHANGE, this, [this] { _checkAccountRes = false; });
    _account->on(BaseInput::FOCUS_OUT, this, &RegView::checkAccount);
    _phone->on(BaseInput::CHANGE, this, [this] { _getCode->setAllowed(Comm::checkPhoneNumber(_phone->text())); });
}

void RegView::addAgreement() {
    const auto row =
        Comm::keepAspect(addAt({AccountBoxes::kCheckBoxLeft, kAgreementTop}), Qt::AlignLeft | Qt::AlignVCenter);
    _agreement = row->add<ChoseBox>();
    _agreement->setName("agreement");
    // The tick is set before the listener is attached: updateRegisterButton uses _register, which
    // init creates only after this method returns.
    _agreement->setStatus(true);
    _agreement->on(ChoseBox::STATUS_CHANGE, this, &RegView::updateRegisterButton);

    const auto link = row->addAt({_agreement->right(), 0});
    const auto lead = link->add<BaseText>(getString("RegView_regRuleTxt_p1"), BaseText::kFit, F3, C3);
    link->addAt<BaseText>({lead->right(), 0}, getString("RegView_regRuleTxt_p2"), BaseText::kFit, F3, C3, Align::Left,
                          TextOptions{.underline = true});
    // Centred only once both texts are in, so that the link has its final height.
    link->centreY(_agreement->height());
    link->setHitMargins({0, 20, 20, 20});
    link->on(PointerEvent::Click, this, [] { ViewManager::AddView(RegRuleView::ModName); });
}

// An active button does not mean a valid form. Name and password need only be non-empty here, and
// the phone is not looked at; submit tests the lengths and the phone.
void RegView::updateRegisterButton() {
    _register->setActive(!_account->text().isEmpty() && !_password->text().isEmpty()
                         && _code->text().size() == kSmsCodeLength && _agreement->status());
}

void RegView::goBack() {
    NavManager::NeedLogin = true;
    Landing::stepBack(*this);
}

// An empty name sends no request and leaves the result false. Otherwise any reply but "0" makes it
// true. A retry through errorCallback starts here again and so asks about the name that is in the
// box by then.
void RegView::checkAccount() {
    _checkAccountRes = false;
    if (_account->text().isEmpty())
        return;
    HttpManager::DoRequest({
        .url = AppConfig::REG_CHECK_ACCOUNT_ADDRESS,
        .param = Value::record({{"account", _account->text()}, {"role", kStudentRole}}),
        .msgNo = ApiConfig::CHECK_ACCOUNT_MESSAGE,
        .needLock = false,
        .waitTime = 5s,
        .onReply = {this, [this](const Value &reply) { _checkAccountRes = reply.toText() != kAccountRefused; }},
        .errorCallback = {this, &RegView::checkAccount},
    });
}

// The request carries only the phone, yet name and password must be long enough first, so no SMS
// is asked for while those are too short. The phone's length has its own message, apart from the
// one for its format.
void RegView::askForCode() {
    if (Form::check({{isLongEnough(_account->text()), "RegViewAccountWrongTxt", _account},
                     {isLongEnough(_password->text()), "RegViewPasswordWrongTxt", _password},
                     {_phone->text().size() == kPhoneLength, "RegViewPhoneWrongTxt", _phone},
                     {Comm::checkPhoneNumber(_phone->text()), "RegViewPhoneFormatWrongTxt", _phone}}))
        requestCode();
}

void RegView::requestCode() {
    HttpManager::DoRequest({
        .url = AppConfig::REG_GET_REG_SMS_ADDRESS,
        .param = Value::record({{"phoneNumber", _phone->text()}, {"type", "regedit"}, {"role", kStudentRole}}),
        .msgNo = ApiConfig::GET_REG_SMS_CODE_MESSAGE,
        .waitTime = 5s,
        .onReply = {this, &RegView::onCodeBack},
        .errorCallback = {this, &RegView::requestCode},
    });
}

// The countdown waits for the reply. A phone that is already taken gets a message instead, and the
// button stays ready for another number.
void RegView::onCodeBack(const Value &reply) {
    if (Form::check({{reply.toText() != kPhoneTaken, "RegViewPhoneUsedTxt", _phone}}))
        _getCode->startCountdown();
}

// Emptiness is tested before length because an empty box would fail both, and it has its own
// message. The request has no errorCallback, unlike the others here, so this code does not send a
// registration a second time by itself.
void RegView::submit() {
    if (!Form::check({{!_account->text().isEmpty(), "regView_nullAccountAlert"},
                      {!_password->text().isEmpty(), "regView_nullPasswordAlert"},
                      {isLongEnough(_account->text()), "regView_noRightFormatAccountAlert"},
                      {isLongEnough(_password->text()), "regView_noRightFormatPasswordAlert"},
                      {Comm::checkPhoneNumber(_phone->text()), "RegViewPhoneFormatWrongTxt"},
                      {_code->text().size() == kSmsCodeLength, "RegViewVerFormatWrongTxt"},
                      {_agreement->status(), "regView_needReadRuleAlert"}}))
        return;
    HttpManager::DoRequest({
        .url = AppConfig::REG_ADDRESS,
        .param = Value::record({{"account", _account->text()},
                                {"password", _password->text()},
                                {"role", kStudentRole},
                                {"phone", _phone->text()},
                                {"code", _code->text()}}),
        .msgNo = ApiConfig::REG_API_MESSAGE,
        .onReply = {this, &RegView::onRegisterBack},
    });
}

void RegView::onRegisterBack(const Value &reply) {
    if (reply["success"] == true)
        AlertManager::ask(getString("RegView_regSuccessAlert"), AlertType::Ok, {this, &RegView::finish});
    else
        PopMessageManager::addMessage(refusalText(reply));
}

// The record is saved while the boxes still exist, before either way out. It leaves out autoLogin,
// which SignInRecord::load then reads as false.
void RegView::finish() {
    SignInRecord{.passport = _account->text(), .password = _password->text(), .remeber = true}.save(
        SignInRecord::Fields::WithoutAutoLogin);
    ClientDataManager::clearNewMarks();

    const auto stack = ViewManager::stack();
    // The size test comes first, because with a single view the index would be 1 - 2. Unless
    // NoLoginInfoView lies directly below, closing returns to whatever opened this view.
    if (stack.size() < 2 || stack[stack.size() - 2]->name() != "NoLoginInfoView")
        return close();
    NavManager::LoginType = NavManager::Guest;
    NavManager::NeedLogin = true;
    // The removal is tied to the next push, so it has to be asked for before AddView makes that
    // push. The login screen is told to log in by its parameter, not by the stored record.
    ViewManager::removeView(this, ViewManager::Exit::AtNextPush);
    ViewManager::AddView(LoginView::ModName, Value::record({{"autoLogin", true}}));
}
