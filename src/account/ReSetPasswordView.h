// Sets a new login password with an SMS code sent to the account's phone. Its parameter is {account, phone}.
#pragma once

#include "core/shell/View.h"

class BaseBtn;
class BaseInput;
class SmsCodeButton;
struct InputOptions;

class ReSetPasswordView final : public View {
public:
    static constexpr auto ModName = "ReSetPasswordView";

    explicit ReSetPasswordView(Value param) : View(ModName, std::move(param)) {}

    void init() override;
    void entered() override;

private:
    [[nodiscard]] QString account() const { return param()["account"].toText(); }
    [[nodiscard]] QString phone() const { return param()["phone"].toText(); }

    [[nodiscard]] Ref<BaseInput> addFixedBox(int row, const InputOptions &options);
    void updateSubmitButton();
    void requestCode();
    void submit();
    void onResetBack(const Value &reply);
    void returnToLogin();

    Ref<BaseInput> _account;
    Ref<BaseInput> _phone;
    Ref<BaseInput> _code;
    Ref<BaseInput> _password;
    Ref<SmsCodeButton> _getCode;
    Ref<BaseBtn> _submit;
};
