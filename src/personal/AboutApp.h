// About the app: the way to the company page, and the version with a check for another one.
#pragma once

#include "core/shell/View.h"

class AboutApp final : public View {
public:
    static constexpr auto ModName = "AboutApp";

    explicit AboutApp(Value param) : View(ModName, std::move(param)) {}

    void init() override;

private:
    void checkVersion();
};
