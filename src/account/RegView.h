// Opens a new account with a name, a password and a phone number that an SMS code confirms.
#pragma once

#include "core/shell/View.h"

class BaseBtn;
class BaseInput;
class ChoseBox;
class SmsCodeButton;

class RegView final : public View {
public:
    static constexpr auto ModName = "RegView";

    explicit RegView(Value param) : View(ModName, std::move(param)) {}

    void init() override;

private:
    void addBoxes();
    void addAgreement();
    void updateRegisterButton();
    void goBack();

    void checkAccount();
    void askForCode();
    void requestCode();
    void onCodeBack(const Value &reply);
    void submit();
    void onRegisterBack(const Value &reply);
    void finish();

    Ref<BaseInput> _account;
    Ref<BaseInput> _password;
    Ref<BaseInput> _phone;
    Ref<BaseInput> _code;
    Ref<SmsCodeButton> _getCode;
    Ref<ChoseBox> _agreement;
    Ref<BaseBtn> _register;
    // The service's word on the typed account. It holds nothing up: the registration itself has the last word.
    bool _checkAccountRes = false;
};
