// What binding a first phone and changing it share: the page that takes a number and the code sent to it.
#pragma once

#include "account/StepView.h"

class PhoneStepView : public StepView {
protected:
    using StepView::StepView;

    [[nodiscard]] Ref<StepPage> addNewPhonePage(const QString &headingKey);

    [[nodiscard]] virtual const BindingSteps &bindingSteps() const = 0;
    // Whether a code may be sent to the number in the box; if not, it tells the student why.
    [[nodiscard]] virtual bool checkPhone(const Ref<BaseInput> &box) const = 0;

private:
    void askForCode();
    void bind();

    Ref<BaseInput> _phone;
    Ref<BaseInput> _code;
};
