// The menu of what protects the account: login password, bound phone, pay password, and a page of tips.
#pragma once

#include "core/shell/View.h"

class SecurityList;

class SecurityView final : public View {
public:
    static constexpr auto ModName = "SecurityView";

    explicit SecurityView(Value param) : View(ModName, std::move(param)) {}

    void init() override;

private:
    void addRows();
    void showStates();

    Ref<SecurityList> _phone;
    Ref<SecurityList> _payPassword;
};
