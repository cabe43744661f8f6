/*
 * Runs two pages in order: the first proves the bound phone with an SMS code, the second takes the
 * pay password twice. The base class sends the requests and switches pages, and the callbacks
 * passed along decide what follows. Page two is reached only through an accepted code, and a
 * refused password leads back to page one.
 */
#include "account/SetSecurityCodeView.h"

#include "core/base/AccountData.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "widgets/Form.h"

using LanguageManager::getString;

SetSecurityCodeView::SetSecurityCodeView(Value param)
    : StepView(ModName, std::move(param),
               {.titleKey = "SetSecurityViewTitleTxt",
                .successKey = "SetSecurityViewSetSuccessTxt",
                .flow = SetProgressPanel::Flow::PayPassword}) {}

void SetSecurityCodeView::build() {
    // Built before the first page is shown, so that it is ready when checkCode's reply calls for
    // it.
    _passwordPage = addPasswordPage();
    showFirst(addCodePage());
}

Ref<StepPage> SetSecurityCodeView::addCodePage() {
    auto page = addPage();
    page->addHeading(getString("SetSecurityViewBindPhoneTxt") + Comm::HidePhoneNumber(AccountData::PhoneNumber()));
    _code = page->addBox(StepPage::Content::SmsCode, "global_inputSmsCode", {this, &SetSecurityCodeView::askForCode});
    page->addSubmitButton("global_nextStep", {this, &SetSecurityCodeView::checkCode});
    _sentNote = page->addNote(getString("SetSecurityViewHasSendSmsCodeTxt"));
    // Hidden until the request for a code is accepted, so it does not announce an SMS that was not
    // sent.
    _sentNote->setVisible(false);
    return page;
}

Ref<StepPage> SetSecurityCodeView::addPasswordPage() {
    auto page = addPage();
    page->addHeading(getString("SetSecurityViewsetSecurityCodeTitleTxt"));
    _password = page->addBox(StepPage::Content::PayPassword, "SetSecurityViewsetSecurityCodeInputDefTxt");
    page->addHeading(getString("SetSecurityViewsetSecurityCodeAgainTitleTxt"));
    _repeat = page->addBox(StepPage::Content::PayPassword, "SetSecurityViewsetSecurityCodeInputAgainDefTxt");
    page->addSubmitButton("global_submit", {this, &SetSecurityCodeView::submit});
    // Both boxes hide the header, since the student may tap either one first.
    for (const auto &box : {_password, _repeat})
        box->on(PointerEvent::Click, this, &SetSecurityCodeView::hideHeader);
    return page;
}

void SetSecurityCodeView::askForCode() {
    sendCode({.step = Steps::sendCodeForPayPassword,
              .members = Value::record({{"role", kStudentRole}}),
              .onAccepted = {this, [this] { _sentNote->setVisible(true); }}});
}

// The code goes out with the account's phone number, not a typed one. Without acceptance the first
// page stays.
void SetSecurityCodeView::checkCode() {
    send({.step = Steps::checkCodeForPayPassword,
          .members =
              Value::record({{"role", kStudentRole}, {"code", _code->text()}, {"phone", AccountData::PhoneNumber()}}),
          .onAccepted = {this, [this] { showSecond(_passwordPage); }}});
}

void SetSecurityCodeView::submit() {
    // A mismatch stops here, before any request, so the student can correct it without a new code.
    if (!Form::check({{_password->text() == _repeat->text(), "SetSecurityViewNotSameTxt"}}))
        return;
    // The password is passed apart from the step, as the value to be sealed, and not as one of its
    // plain members.
    sendSealed({.step = Steps::setPayPassword,
                .onAccepted = {this, &SetSecurityCodeView::onSet},
                .onRefused = {this, &SetSecurityCodeView::backToFirst}},
               _password->text());
}

void SetSecurityCodeView::onSet() {
    showSuccess();
    // Set only once the service has accepted the password. SecurityView reads this state for its
    // pay password row.
    AccountData::setHasSetSecurityCode(true);
}
