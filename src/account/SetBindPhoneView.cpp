/*
 * Fits PhoneStepView to an account without a phone: it supplies the texts and the flow, and a
 * new-phone page as the first step.
 */
#include "account/SetBindPhoneView.h"

#include "widgets/Form.h"

namespace {

constexpr int kPhoneLength = 11;

} // namespace

SetBindPhoneView::SetBindPhoneView(Value param)
    : PhoneStepView(ModName, std::move(param),
                    {.titleKey = "SetBindPhoneViewTitleTxt",
                     .successKey = "SetBindPhoneViewSetSuccessTxt",
                     .flow = SetProgressPanel::Flow::BindPhone}) {}

void SetBindPhoneView::build() {
    showFirst(addNewPhonePage("SetBindPhoneViewNewPhoneTxt"));
}

bool SetBindPhoneView::checkPhone(const Ref<BaseInput> &box) const {
    // Judges the length alone: 11 characters pass, 10 or 12 bring the message.
    return Form::check({{box->text().size() == kPhoneLength, "RegViewPhoneWrongTxt"}});
}
