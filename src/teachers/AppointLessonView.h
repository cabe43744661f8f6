// One teacher's on-demand lessons, page by page. The parameter record names the teacher's `account`. Its pull to
// refresh is its own: the indicator grows with the pull, and a long pull refreshes once the list rests at its top.
#pragma once

#include "ondemand/PagedListView.h"
#include "teachers/DemandLesson.h"
#include "widgets/RefIcon.h"

class AppointLessonView final : public PagedListView {
public:
    static constexpr auto ModName = "AppointLessonView";

    explicit AppointLessonView(Value param) : PagedListView(ModName, std::move(param)) {}

    void init() override;
    void entered() override { restart(); }

private:
    // Each request waits for its reply, locks input and, when it fails, is not sent again until the student asks. A
    // request sent while another is out does not end it: the first reply to come is taken. A refresh forgets the
    // lessons at once, so whatever becomes of it, the next page starts from the first lesson.
    [[nodiscard]] Paging paging() const override {
        return {.waitTime = {},
                .retries = false,
                .quietRefresh = false,
                .firstReplyCounts = true,
                .forgetsAtRefresh = true};
    }
    [[nodiscard]] HttpManager::Request pageRequest(int startIndex) const override;
    [[nodiscard]] std::optional<Value::Items> recordsOf(const Value &reply) const override;
    void showPage(Fetch fetch, const Value::Items &records) override;

    void onScroll();
    void onRest();

    Ref<RefIcon> _pullIcon;
    bool _refreshArmed = false;
    std::shared_ptr<DemandLesson::Memo> _playLines = std::make_shared<DemandLesson::Memo>();
};
