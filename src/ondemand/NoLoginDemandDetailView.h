// The on-demand detail for a guest, who may play free lessons. Everything else leads to the login screen.
#pragma once

#include "ondemand/DemandDetailBase.h"

class NoLoginDemandDetailView final : public DemandDetailBase {
public:
    static constexpr auto ModName = "NoLoginDemandDetailView";

    explicit NoLoginDemandDetailView(Value param);

    void destory() override;

private:
    void load() override { queryDetails(); }
    void play(PlayControl control) override;
    void collectionBtnClick() override { gotoLogin(); }

    void gotoGetDemData();
    void enterReview();
    void gotoInter();
    void gotoLogin();
};
