// Changes the login password with the old one, and sends the student back to the login screen.
#pragma once

#include "core/shell/View.h"

class BaseInput;

class SetPasswordView final : public View {
public:
    static constexpr auto ModName = "SetPasswordView";

    explicit SetPasswordView(Value param) : View(ModName, std::move(param)) {}

    void init() override;

private:
    void submit();
    void changePassword();
    void onChangeBack(const Value &reply);
    void setEditable(bool editable);

    Ref<BaseInput> _old;
    Ref<BaseInput> _new;
    Ref<BaseInput> _again;
};
