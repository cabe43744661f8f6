// The lessons of the partner's resource platform. The partner's search takes neither a text nor a filter, so the list
// is loaded once and the header's choices change nothing.
#pragma once

#include "core/shell/View.h"
#include "widgets/RecycledList.h"

class OroPointListView final : public View {
public:
    static constexpr auto ModName = "OroPointListView";

    explicit OroPointListView(Value param) : View(ModName, std::move(param)) {}

    void init() override;
    void entered() override { search(); }

private:
    void search();

    Ref<RecycledList> _list;
};
