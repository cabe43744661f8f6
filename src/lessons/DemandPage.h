// The on-demand page of the lessons tab: an entry for each school stage, and grids of the newest and the hottest
// on-demand lessons.
#pragma once

#include "lessons/TabPage.h"
#include "widgets/PullToRefresh.h"

class DemandPage final : public TabPage {
public:
    // The student wants the on-demand list; the payload is the name of what was tapped, the list's `action`.
    static constexpr auto OPEN_LIST = "open_list";

    explicit DemandPage(bool hasPartnerBar);

    void adoptBanner(const Ref<Node> &banner) override { _body->adopt(banner); }
    void showCached() override;
    void load() override;

private:
    void requestNextBlock(const Value::Items &gathered);
    void takeBlock(Value::Items gathered, const Value &reply);

    [[nodiscard]] Ref<Node> makeStageEntries();
    [[nodiscard]] Ref<Node> makeBlock(const QString &title, const QString &name, const Value::Items &lessons);
    [[nodiscard]] Ref<Node> makeMoreStrip();
    void opensList(Node &node, const QString &name);
    void showBlocks(const Value::Items &blocks);
    void fitBody();

    Ref<Scroll> _scroll;
    Ref<Node> _body;
    Ref<Node> _grids;
    Ref<PullToRefresh> _refresh;
    bool _hasBlocks = false; // from then on, loading is quiet
    Owner _loading;          // of the block requests under way
};
