// The first screen. It is destroyed as soon as it has entered: its pictures lie on the pop-up layer, where they stay
// while the picture cache and the texts are loaded, for at least three seconds, until the login screen takes over.
#pragma once

#include "core/shell/View.h"

class StartView final : public View {
public:
    static constexpr auto ModName = "StartView";

    explicit StartView(Value param) : View(ModName, std::move(param)) {}

    void init() override;
};
