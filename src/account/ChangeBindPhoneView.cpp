/*
 * Runs the change of a bound phone over three pages: two proof pages that link to each other, and
 * the page for the new number that both lead to. An accepted proof ends in onProven, which records
 * the binding steps that belong to that proof and then opens the new number's page. Those steps
 * are handed out through bindingSteps(), so the proof taken decides which requests bind the
 * number.
 */
#include "account/ChangeBindPhoneView.h"

#include "core/base/AccountData.h"
#include "core/base/AppConfig.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "widgets/ActionSheet.h"
#include "widgets/Form.h"
#include "widgets/IconLabel.h"

using LanguageManager::getString;

namespace {

constexpr qreal kTipsGap = 110;
constexpr qreal kTipsIconGap = 14;
constexpr qreal kTipsLineGap = 30; // the line spacing of the tips
constexpr auto kLeftEdge = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

ChangeBindPhoneView::ChangeBindPhoneView(Value param)
    : PhoneStepView(ModName, std::move(param),
                    {.titleKey = "ChangeBindPhoneViewTitleTxt",
                     .successKey = "ChangeBindPhoneSetSuccessTxt",
                     .flow = SetProgressPanel::Flow::ChangePhone}) {}

void ChangeBindPhoneView::build() {
    buildOldPhonePage();
    buildPayPasswordPage();
    _newPhonePage = addNewPhonePage("ChangeBindPhoneViewNewPhoneTxt");
    showFirst(_oldPhonePage);
}

void ChangeBindPhoneView::buildOldPhonePage() {
    auto &page = *(_oldPhonePage = addPage());
    // The heading shows the bound number in the form that HidePhoneNumber returns, while
    // checkOldPhoneCode sends the number itself.
    page.addHeading(getString("ChangeBindPhoneViewBindPhoneTxt") + Comm::HidePhoneNumber(AccountData::PhoneNumber()));
    _oldPhoneCode = page.addBox(StepPage::Content::SmsCode, "global_inputSmsCode",
                                {this, [this] { sendCode({.step = Steps::sendCodeToOldPhone}); }});
    page.addSubmitButton("global_nextStep", {this, &ChangeBindPhoneView::checkOldPhoneCode});
    page.addLink(getString("ChangeBindPhoneViewFromSecurityCodeTxt"),
                 {this, &ChangeBindPhoneView::takePayPasswordRoad});
    addTips(page);
}

void ChangeBindPhoneView::buildPayPasswordPage() {
    auto &page = *(_payPasswordPage = addPage());
    page.addHeading(getString("ChangeBindPhoneViewSecurityCodeTxt"));
    // This box is kept apart from _oldPhoneCode, so each proof reads and blames its own input.
    _payPassword = page.addBox(StepPage::Content::PayPassword, "global_inputSetSecurityCodeDefTxt");
    page.addSubmitButton("global_nextStep", {this, &ChangeBindPhoneView::checkPayPassword});
    page.addLink(getString("ChangeBindPhoneViewFromBindPhoneTxt"), {this, &ChangeBindPhoneView::takeOldPhoneRoad});
    addTips(page);
}

void ChangeBindPhoneView::addTips(StepPage &page) {
    const auto title = makeIconLabel("/res/global/ic_prompt_warning.png", getString("ChangeBindPhoneViewTipsTitleTxt"),
                                     StyleConfig::F3, StyleConfig::C3, kTipsIconGap);
    page.addItem(Comm::keepAspect(title, kLeftEdge), kTipsGap);
    page.addNote(getString("ChangeBindPhoneViewTipsContentsTxtPart1"));

    const auto line = make<Node>();
    const auto lead = line->add<BaseText>(getString("ChangeBindPhoneViewTipsContentsTxtPart2"), BaseText::kFit,
                                          StyleConfig::F3, StyleConfig::C3);
    // The number starts where the lead text ends, so it follows the sentence whatever length the
    // translated text has.
    const auto hotline =
        line->addAt<BaseText>({lead->right(), 0}, AppConfig::FIND_PASSWORD_TEL, BaseText::kFit, StyleConfig::F3,
                              StyleConfig::C3, Align::Left, TextOptions{.bold = true});
    Comm::drawClickArea(hotline);
    // The number dialled is the same constant as the one displayed, so a change to it reaches
    // both.
    hotline->on(PointerEvent::Click, this, [this] { ActionSheet::openCall(*this, AppConfig::FIND_PASSWORD_TEL); });
    page.addItem(Comm::keepAspect(line, kLeftEdge), kTipsLineGap);
}

// When AccountData holds no number, the message is shown and the student stays on the pay password
// page.
void ChangeBindPhoneView::takeOldPhoneRoad() {
    if (Form::check({{!AccountData::PhoneNumber().isEmpty(), "ChangeBindPhoneViewNoBindPhoneCode"}}))
        showFirst(_oldPhonePage);
}

void ChangeBindPhoneView::takePayPasswordRoad() {
    if (Form::check({{AccountData::hasSetSecurityCode(), "ChangeBindPhoneViewNoSetSecurityCode"}}))
        showFirst(_payPasswordPage);
}

// The old number goes along with the code. A refusal acts on the code box, as the step's verdict
// decides.
void ChangeBindPhoneView::checkOldPhoneCode() {
    send(
        {.step = Steps::checkCodeOfOldPhone,
         .members = Value::record(
             {{"code", _oldPhoneCode->text()}, {"oldPhoneNumber", AccountData::PhoneNumber()}, {"role", kStudentRole}}),
         .box = _oldPhoneCode,
         .onAccepted = {this, [this] { onProven(Steps::bindAfterOldPhone); }}});
}

// The password is passed apart from the request's members, for sendSealed to seal; it must not be
// put into a plain record.
void ChangeBindPhoneView::checkPayPassword() {
    sendSealed({.step = Steps::checkPayPassword,
                .box = _payPassword,
                .onAccepted = {this, [this] { onProven(Steps::bindAfterPayPassword); }}},
               _payPassword->text());
}

// Only the address of the steps is kept, so they must outlive the view; both callers pass
// constants from Steps. The pointer is set before the page shows, because binding from there
// depends on it.
void ChangeBindPhoneView::onProven(const BindingSteps &next) {
    _bindingSteps = &next;
    stopCountdown();
    showSecond(_newPhonePage);
}

// Only an empty box is stopped here, and it gets marked; the form of the number is not looked at.
bool ChangeBindPhoneView::checkPhone(const Ref<BaseInput> &box) const {
    return Form::check({{!box->text().isEmpty(), "ChangeBindPhoneViewNoNewPhoneTxt", box}}, Form::Blame::Mark);
}
