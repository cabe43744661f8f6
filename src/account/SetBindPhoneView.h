// Binds a first phone to the account.
#pragma once

#include "account/PhoneStepView.h"

class SetBindPhoneView final : public PhoneStepView {
public:
    // Static, so the constructor can hand it to the base class.
    static constexpr auto ModName = "SetBindPhoneView";

    explicit SetBindPhoneView(Value param);

private:
    void build() override;
    // Returned by reference, so it must name a lasting object, not a temporary.
    [[nodiscard]] const BindingSteps &bindingSteps() const override { return Steps::bindFirstPhone; }
    [[nodiscard]] bool checkPhone(const Ref<BaseInput> &box) const override;
};
