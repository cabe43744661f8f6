// A guest's classes tab. A guest has no lessons, so it asks the service nothing and only invites to log in.
#pragma once

#include "classroom/ClassTab.h"

class NoLoginClassView final : public ClassTab {
public:
    static constexpr auto ModName = "NoLoginClassView";

    explicit NoLoginClassView(Value param) : ClassTab(ModName, std::move(param)) {}

    void init() override;
    void revealed() override;
};
