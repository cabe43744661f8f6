// Shows the service's user agreement.
#pragma once

#include "core/shell/View.h"

class ListText;

class RegRuleView final : public View {
public:
    static constexpr auto ModName = "RegRuleView";

    explicit RegRuleView(Value param) : View(ModName, std::move(param)) {}

    void init() override;
    void entered() override { loadRules(); }

private:
    void loadRules();
    // An empty page adds nothing.
    void showRules(const Value &page);

    // One row for each paragraph in page order, empty paragraphs included, since showRules appends
    // whatever the split returns.
    std::vector<Ref<ListText>> _rows;
};
