#include "core/shell/ViewManager.h"
#include "ondemand/PagedListView.h"
#include "support/Journey.h"
#include "teachers/DemandLesson.h"
#include "teachers/TeacherRequests.h"

namespace {

constexpr auto kLessons = "/rest/lesson/list";

// A paged list of the sample teacher's lessons that counts the pages it shows.
class CountedPages final : public PagedListView {
public:
    static constexpr auto ModName = "CountedPages";
    // Set at the end of init, so the test can reach the view that app.push creates by name.
    static inline CountedPages *shown = nullptr;

    explicit CountedPages(Value param) : PagedListView(ModName, std::move(param)) {}

    void init() override {
        View::init();
        addList(0, {.makeRow = [] {
                    return make<DemandLesson>(std::make_shared<DemandLesson::Memo>(), DemandLesson::Travel::OfList);
                }});
        shown = this;
        complate();
    }

    using PagedListView::refresh;
    int pages = 0;

private:
    [[nodiscard]] Paging paging() const override { return {.firstReplyCounts = true}; }
    [[nodiscard]] HttpManager::Request pageRequest(int startIndex) const override {
        return TeacherRequests::demandLessons(sample::teacher.account, startIndex);
    }
    [[nodiscard]] std::optional<Value::Items> recordsOf(const Value &reply) const override {
        return reply["list"].items();
    }
    void showPage(Fetch fetch, const Value::Items &records) override {
        ++pages;
        PagedListView::showPage(fetch, records);
    }
};

class PagedList : public Journey {};

TEST_F(PagedList, ARequestSentWhileAnotherIsOutLeavesItRunningAndTheFirstReplyIsTaken) {
    ViewManager::registerViews<CountedPages>();
    app.logIn(sample::student);
    app.push(CountedPages::ModName);
    auto &screen = *CountedPages::shown;
    // Opening the screen may already have shown a page and sent requests, so both counters start
    // afresh here.
    screen.pages = 0;
    service.clearLog();
    // The faults are used up in order: the empty one lets the first refresh through, so that the
    // hang falls on the second.
    service.failNext(kLessons, standin::Fault::none());
    service.failNext(kLessons, standin::Fault::hang());
    screen.refresh();
    screen.refresh();
    app.settle();
    EXPECT_EQ(service.count(kLessons), 2);
    EXPECT_EQ(screen.pages, 1);
    // Now the second reply may come in too, and it must not be shown as another page.
    service.release();
    app.settle();
    EXPECT_EQ(screen.pages, 1);
}

} // namespace
