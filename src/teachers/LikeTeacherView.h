// The teachers whom the student follows, the newly followed ones first. It shows `LikeTeacherData` and follows its
// changes, so opening it asks nothing of the service.
#pragma once

#include "core/shell/View.h"
#include "teachers/TeacherRows.h"
#include "widgets/RecycledList.h"

class LikeTeacherView final : public View {
public:
    static constexpr auto ModName = "LikeTeacherView";

    explicit LikeTeacherView(Value param) : View(ModName, std::move(param)) {}

    void init() override;
    void entered() override;

private:
    void buildList();
    void rebuild();
    void rebuildFromTop();

    void refresh();
    void onRefreshBack(const Value &reply);
    void openSearch();
    void openTeacher(const Value &record);
    void unfollow(int accountId);
    void leave();

    Ref<RecycledList> _list;
    std::shared_ptr<ShownHeads> _shownHeads = std::make_shared<ShownHeads>();
};
