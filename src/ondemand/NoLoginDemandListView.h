// The on-demand list of a guest: its rows open the guest's detail.
#pragma once

#include "ondemand/DemandListView.h"

class NoLoginDemandListView final : public DemandListView {
public:
    static constexpr auto ModName = "NoLoginDemandListView";

    explicit NoLoginDemandListView(Value param)
        : DemandListView(ModName, "NoLoginDemandDetailView", std::move(param)) {}
};
