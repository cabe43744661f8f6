// The first step of recovering a password: asks for the account and looks up the phone that is bound to it.
// Its parameter {account} is handed on to the next step, with `phone` when there is one.
#pragma once

#include "core/shell/View.h"

class BaseBtn;
class BaseInput;

class FindPasswordAccountView final : public View {
public:
    static constexpr auto ModName = "FindPasswordAccountView";

    explicit FindPasswordAccountView(Value param) : View(ModName, std::move(param)) {}

    void init() override;
    void entered() override;

private:
    void onAccountChange();
    void lookUpPhone();
    void onPhoneBack(const Value &phone);

    Ref<BaseInput> _account;
    Ref<BaseBtn> _next;
};
