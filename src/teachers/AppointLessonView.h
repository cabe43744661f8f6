// One teacher's on-demand lessons, page by page. The parameter record names the teacher's `account`.
#pragma once

#include "core/shell/View.h"
#include "widgets/RecycledList.h"

class AppointLessonView final : public View {
public:
    static constexpr auto ModName = "AppointLessonView";

    explicit AppointLessonView(Value param) : View(ModName, std::move(param)) {}

    void init() override;
    void entered() override { fetchFrom(0); }

private:
    // A page from 0 replaces the lessons; any other is appended.
    void fetchFrom(int startIndex);
    void onPageBack(int startIndex, const Value &reply);
    void onFailure();

    Ref<RecycledList> _list;
};
