// Who is in the live lesson, as a grid of heads with names, the teacher first. The list is asked for once.
#pragma once

#include "core/shell/View.h"

class RecycledList;
class TopBar;

class UserListView final : public View {
public:
    static constexpr auto ModName = "UserListView";

    explicit UserListView(Value param) : View(ModName, std::move(param)) {}

    void init() override;
    void entered() override;

private:
    void showMembers(const Value &frame);

    Ref<TopBar> _topBar;
    Ref<RecycledList> _grid;
};
