// Replaces the bound phone. The student first proves who they are, by a code sent to the old phone or by the pay
// password, and then binds the new number.
#pragma once

#include "account/PhoneStepView.h"

class ChangeBindPhoneView final : public PhoneStepView {
public:
    static constexpr auto ModName = "ChangeBindPhoneView";

    explicit ChangeBindPhoneView(Value param);

private:
    void build() override;
    void buildOldPhonePage();
    void buildPayPasswordPage();
    void addTips(StepPage &page);

    void takeOldPhoneRoad();
    void takePayPasswordRoad();
    void checkOldPhoneCode();
    void checkPayPassword();
    void onProven(const BindingSteps &next);

    [[nodiscard]] const BindingSteps &bindingSteps() const override { return *_bindingSteps; }
    [[nodiscard]] bool checkPhone(const Ref<BaseInput> &box) const override;

    Ref<StepPage> _oldPhonePage;
    Ref<StepPage> _payPasswordPage;
    Ref<StepPage> _newPhonePage;
    Ref<BaseInput> _oldPhoneCode;
    Ref<BaseInput> _payPassword;
    const BindingSteps *_bindingSteps = &Steps::bindAfterOldPhone;
};
