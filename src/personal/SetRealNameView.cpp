/*
 * Edits the name in a single box and saves it through the service. A save runs from onSaveClick(),
 * which checks the text, through doChangeRealName(), which sends it, to onChangeRealNameBack(),
 * which copies it into the account data and closes. The box is the only place that holds the new
 * name during all of this.
 */
#include "personal/SetRealNameView.h"

#include "core/base/AccountData.h"
#include "core/base/LanguageManager.h"
#include "core/net/HttpManager.h"
#include "personal/InputRules.h"
#include "personal/ProfileUpdate.h"
#include "platform/display/Stage.h"
#include "widgets/Form.h"
#include "widgets/PopMessageManager.h"
#include "widgets/TopBar.h"

using LanguageManager::getString;

namespace {

// Right under the bar; the box sets its text 40 units in.
constexpr QRectF kInput{0, TopBar::kHeight, qorin::AppWidth, 105};
// Lies within the box: the text area starts 40 in from the left, is 1000 wide and takes the full
// height of 105.
constexpr QRectF kField{40, 0, 1000, kInput.height()};

} // namespace

void SetRealNameView::init() {
    View::init();
    drawBackground();
    graphics().fillRect(kInput, StyleConfig::C0);
    add<TopBar>(getString("SetRealNameViewTitleTxt"), TopBarOptions{.onBack = {this, &SetRealNameView::close}})
        ->addText(getString("SetRealNameViewSaveTxt"), {this, &SetRealNameView::onSaveClick});
    _input = addAt<BaseInput>(kInput.topLeft(), InputOptions{.size = kInput.size(),
                                                             .look = InputLook::Underline,
                                                             .defaultTxt = getString("SetRealNameViewInputTxt"),
                                                             .maxChars = InputRules::kLongestLatinName,
                                                             .field = kField,
                                                             .keepsChosenBorder = true});
    _input->setText(AccountData::RealName());
    complate();
}

void SetRealNameView::entered() {
    _input->setBorderChose();
    _input->focus();
}

void SetRealNameView::onSaveClick() {
    // An empty fault means that the name is acceptable. Otherwise the fault doubles as the message
    // that goes to Form::check() with the box.
    const auto fault = InputRules::nameFault(_input->text(), AccountData::RealName());
    if (Form::check({{fault.isEmpty(), fault, _input}}))
        doChangeRealName();
}

// Also serves as its own error callback, so a repeat builds the body afresh from the box and the
// account data.
void SetRealNameView::doChangeRealName() {
    stage().setFocus(nullptr); // the box must go on holding the name that was checked
    HttpManager::DoRequest({
        .url = AppConfig::PDU_ADDRESS,
        .param = profileUpdate("realName", _input->text()),
        .msgNo = ApiConfig::SET_REALNAME_MESSAGE,
        .pduId = AppConfig::SET_REALNAME_PDU,
        .waitTime = 5s,
        .onReply = {this, &SetRealNameView::onChangeRealNameBack},
        .errorCallback = {this, &SetRealNameView::doChangeRealName},
    });
}

void SetRealNameView::onChangeRealNameBack(const Value &reply) {
    // A refusal leaves the screen open with the typed name in place, and the account data keeps
    // the old one.
    if (reply["retCode"] != HttpManager::SUCCESS_CODE)
        return PopMessageManager::addMessage("接口报错");
    AccountData::setRealName(_input->text());
    close();
}
