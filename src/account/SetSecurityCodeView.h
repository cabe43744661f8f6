// Sets the pay password, or a new one: a code sent to the bound phone is checked, and the password is typed twice.
#pragma once

#include "account/StepView.h"

class SetSecurityCodeView final : public StepView {
public:
    static constexpr auto ModName = "SetSecurityCodeView";

    explicit SetSecurityCodeView(Value param);

private:
    void build() override;
    [[nodiscard]] Ref<StepPage> addCodePage();
    [[nodiscard]] Ref<StepPage> addPasswordPage();

    void askForCode();
    void checkCode();
    void submit();
    void onSet();

    Ref<StepPage> _passwordPage;
    Ref<BaseInput> _code;
    Ref<BaseText> _sentNote;
    Ref<BaseInput> _password;
    Ref<BaseInput> _repeat;
};
