// The wallet: the coin balance, and the ways to the recharge and cash-out pages.
#pragma once

#include "core/shell/View.h"

class MyCoinView final : public View {
public:
    static constexpr auto ModName = "MyCoinView";

    explicit MyCoinView(Value param) : View(ModName, std::move(param)) {}

    void init() override;

private:
    void addButtons(qreal top);
    void showBalance();
    void goBack();

    Ref<Node> _balanceLine;
};
