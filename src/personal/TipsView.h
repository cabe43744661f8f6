// Four pieces of advice on keeping the account safe, and a button that calls the hotline.
#pragma once

#include "core/shell/View.h"

class TipsView final : public View {
public:
    static constexpr auto ModName = "TipsView";

    explicit TipsView(Value param) : View(ModName, std::move(param)) {}

    void init() override;

private:
    // Gives where the sections end.
    qreal addSections();
};
