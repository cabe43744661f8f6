/*
 * Builds the page for a new number and runs its two requests, with the steps supplied by the
 * subclass through bindingSteps(). The page must be built first, since both requests read its
 * boxes.
 */
#include "account/PhoneStepView.h"

#include "core/base/AccountData.h"
#include "core/base/LanguageManager.h"

Ref<StepPage> PhoneStepView::addNewPhonePage(const QString &headingKey) {
    auto page = addPage();
    page->addHeading(LanguageManager::getString(headingKey));
    _phone =
        page->addBox(StepPage::Content::Phone, "global_inputPhoneNumberDefTxt", {this, &PhoneStepView::askForCode});
    _code = page->addBox(StepPage::Content::SmsCode, "global_SmsCode");
    page->addSubmitButton("global_nextStep", {this, &PhoneStepView::bind});
    return page;
}

void PhoneStepView::askForCode() {
    if (checkPhone(_phone))
        sendCode(
            {.step = bindingSteps().sendCode, .members = Value::record({{"phone", _phone->text()}}), .box = _phone});
}

void PhoneStepView::bind() {
    // The number is copied when the request is sent, so a later edit of the box cannot change what
    // is stored as the bound phone.
    const auto onBound = [this, phone = _phone->text()] {
        AccountData::setPhoneNumber(phone);
        showSuccess();
    };
    send({.step = bindingSteps().bind,
          .members = Value::record({{"phone", _phone->text()}, {"code", _code->text()}, {"role", kStudentRole}}),
          .box = _code,
          .onAccepted = {this, onBound}});
}
