/*
 * Takes the old password and the new one twice, tests them locally, and sends the change. The
 * boxes are locked from sending until a refusal, because the reply handler reads the new password
 * from them again. On success the new password goes into AccountData and into the stored login
 * record, and then the login screen replaces this view.
 */
#include "account/SetPasswordView.h"

#include "account/AccountBoxes.h"
#include "account/AccountRules.h"
#include "account/LoginView.h"
#include "core/base/AccountData.h"
#include "core/base/LanguageManager.h"
#include "core/net/HttpManager.h"
#include "core/shell/ViewManager.h"
#include "widgets/Form.h"
#include "widgets/PopMessageManager.h"
#include "widgets/TopBar.h"

using LanguageManager::getString;
using namespace AccountRules;

namespace {

constexpr auto kRefused = "ERROR";

} // namespace

void SetPasswordView::init() {
    using namespace AccountBoxes;
    View::init();
    drawBackground(StyleConfig::C0);
    add<TopBar>(getString("SetPasswordViewTitleTxt"), TopBarOptions{.onBack = {this, &SetPasswordView::close}});
    _old = addBox(*this, 0, password("SetPasswordViewOldPasswordTxt"));
    _new = addBox(*this, 1, password("SetPasswordViewNewPasswordTxt"));
    _again = addBox(*this, 2, password("SetPasswordViewNewPasswordAgainTxt"));
    // Placed from the bottom of the last box, so the boxes have to be made first.
    addButton(*this, _again->bottom() + kButtonGap, "SetPasswordViewNewChangeBtnTxt", {this, &SetPasswordView::submit});
    complate();
}

void SetPasswordView::submit() {
    // Length is tested on all three boxes before they are compared. "abc" typed everywhere is thus
    // a matter of length if it is too short, and otherwise of the new password being the same as
    // the old.
    if (Form::check({{isLongEnough(_old->text()), "SetPasswordViewPasswordWrongTxt", _old},
                     {isLongEnough(_new->text()), "SetPasswordViewNewPasswordWrongTxt", _new},
                     {isLongEnough(_again->text()), "SetPasswordViewNewPasswordAgainWrongTxt", _again},
                     {_again->text() == _new->text(), "SetPasswordViewNewPasswordAgainNotSameTxt", _again},
                     {_new->text() != _old->text(), "SetPasswordViewNewPasswordSameToOldTxt", _new}}))
        changePassword();
}

void SetPasswordView::changePassword() {
    // The box must still hold what was sent when onChangeBack stores it, and a retry through
    // errorCallback must send the same values. Locking again on a retry changes nothing.
    setEditable(false);
    HttpManager::DoRequest({
        .url = AppConfig::PDU_ADDRESS,
        .param = Value::record({{"oldPass", _old->text()},
                                {"newPass", _new->text()},
                                {"role", kStudentRole},
                                {"accountID", AccountData::accountID()},
                                {"account", AccountData::Account()}}),
        .msgNo = ApiConfig::SET_PASSWORD_MESSAGE,
        .pduId = AppConfig::SET_PASSWORD_PDU,
        .waitTime = 5s,
        .onReply = {this, &SetPasswordView::onChangeBack},
        .errorCallback = {this, &SetPasswordView::changePassword},
    });
}

// A refusal unlocks the boxes and returns to the old password, with or without a message. Only
// SUCCESS_CODE stores the new password.
void SetPasswordView::onChangeBack(const Value &reply) {
    if (reply["retCode"] == kRefused) {
        // A refusal without words is told by nothing: an empty box would tell the student nothing either.
        if (const auto message = reply["message"].toText(); !message.isEmpty())
            PopMessageManager::addMessage(message);
        setEditable(true);
        _old->focus();
        return;
    }
    if (reply["retCode"] != HttpManager::SUCCESS_CODE) // the outcome is unknown: the fields stay as they were sent
        return;
    PopMessageManager::addMessage(getString("SetPasswordViewNewPasswordSuccessTxt"));
    AccountData::setPassword(_new->text());
    // Changes a record only if one is stored, so a student whose login is not remembered gets none
    // here. The other fields keep their loaded values. Both copies are updated before SwapView
    // takes this view and its boxes away.
    SignInRecord::edit([this](SignInRecord &record) { record.password = _new->text(); });
    ViewManager::SwapView(LoginView::ModName);
}

void SetPasswordView::setEditable(bool editable) {
    for (const auto &box : {_old, _new, _again})
        box->field().setEditable(editable);
}
