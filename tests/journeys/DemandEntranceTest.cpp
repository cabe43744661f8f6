/*
 * Checks the on-demand tab of the lessons screen: where its entries lead, how its two blocks load
 * and refresh, and which gestures count as taps. openPage() puts probes in place of the screens
 * behind the tab, and visit() then reads what a probe was given and goes back. The blocks come
 * from separate requests to kList, told apart by orderKey: 0 for the newest, 1 for the hottest. A
 * first load therefore counts two requests, the figure from which the tests tell whether anything
 * was fetched again.
 */
#include "core/base/qorin.h"
#include "core/shell/NavManager.h"
#include "lessons/DemandLessonData.h"
#include "lessons/PartnerBar.h"
#include "support/Journey.h"
#include "support/ProbeView.h"
#include "widgets/BaseText.h"
#include "widgets/Scroll.h"

using namespace standin;
using testing::ElementsAre;

namespace {

constexpr auto kList = "/rest/lesson/list";

class DemandEntrance : public Journey {
protected:
    // What the page opens is other journeys' concern.
    void openPage() {
        // Has to come before any entry is tapped, since from here on these names open probes that
        // merely hold their parameter.
        ProbeView::registerAs(
            {"DemandListView", "DemandDetailView", "NoLoginDemandListView", "NoLoginDemandDetailView"});
        app.tap("点播");
    }

    // Gives the parameter of the screen that has been opened, and leaves it.
    Value visit(const QString &screen) {
        EXPECT_EQ(app.screen(), screen);
        EXPECT_FALSE(NavManager::isShown());
        // Taken before going back, because afterwards top() is a different screen.
        auto param = ViewManager::top()->param();
        app.tapNamed("back");
        return param;
    }

    void pull() { app.drag({540, 900}, {540, 1450}); } // below the banner, which keeps the finger
    // Reads the data behind the page, block 0 being the newest and block 1 the hottest, so the
    // tests need not know which lesson the service puts first.
    static Value firstOfBlock(size_t block) { return DemandLessonData::dataList.at(block)["list"][0]; }
    void tapFirstCell() { app.tap(firstOfBlock(0)["lessonName"].toText()); }
};

TEST_F(DemandEntrance, EachEntryOpensItsTarget) {
    app.logIn(sample::student);
    openPage();
    app.shot("lessons-demand");
    EXPECT_FALSE(app.shows("筛选"));

    for (const auto *name : {"primaryschool", "middleschool", "highschool", "new"}) {
        app.tapNamed(name);
        EXPECT_EQ(visit("DemandListView")["action"], name);
    }
    app.tapNamed("search");
    const auto search = visit("DemandListView");
    EXPECT_EQ(search["action"], "searchtext");
    EXPECT_EQ(search["needSoftKeyBoard"], true);
    tapFirstCell();
    // The whole record is compared, so the detail must receive the cell's lesson as the list
    // delivered it.
    EXPECT_EQ(visit("DemandDetailView"), firstOfBlock(0));
    app.tap("点播次数：" + firstOfBlock(0)["saleSum"].toText()); // below the cell's white ground
    EXPECT_EQ(app.screen(), "LessonView");

    app.tap("栎川名师资源在线点播");
    // The next tap gets a configuration whose text is tel:110. After both taps the browser may
    // have been given the partner's address once and nothing else.
    service.failNext("/config.xml", Fault::answer(Reply::xml("<r><a><b>tel:110</b></a></r>")));
    app.tap("栎川名师资源在线点播");
    EXPECT_THAT(browser.opened, ElementsAre(service.url("/partner/resources")));

    app.scrollTo("查看更多课程");
    app.shot("lessons-demand-end");
    for (const auto *name : {"hot", "more"}) {
        app.tapNamed(name);
        EXPECT_EQ(visit("DemandListView")["action"], name);
    }

    app.tap("直播");
    app.tap("点播");
    // One request for each block. Going to the live tab and back must not load them again.
    EXPECT_EQ(service.count(kList), 2);
}

// The partner bar lies right under the entries; the "更多" link takes taps on itself alone; and a press while the page
// springs back from a pull puts it at its top at once.
TEST_F(DemandEntrance, BarUnderTheEntriesPlainLinksAndAPressThatStopsTheSpringBack) {
    app.useDevice(Device::Profile::Android, {1080, 1920});
    app.logIn(sample::student);
    openPage();
    // Brings a node's bounds into the coordinates of ViewSp, so that places of nodes with
    // different parents can be compared and handed to tapAt.
    const auto place = [](const Node &node) {
        return qorin::ViewSp->globalTransform().inverted().mapRect(node.globalTransform().mapRect(node.localBounds()));
    };
    const Node *bar = nullptr;
    const Node *entry = nullptr;
    const Node *more = nullptr;
    for (const auto &node : ViewManager::top()->subtree()) {
        const auto *label = dynamic_cast<const BaseText *>(node.get());
        // Several labels may read 更多, and the first one met is kept. The visit below shows that it
        // belongs to the newest block, as its action is new.
        if (dynamic_cast<const PartnerBar *>(node.get()))
            bar = node.get();
        else if (node->name() == "primaryschool")
            entry = node.get();
        else if (label && label->text() == "更多" && !more)
            more = node.get();
    }
    ASSERT_TRUE(bar && entry && more);
    EXPECT_NEAR(place(*bar).top(), place(*entry).bottom(), 0.01);

    const auto link = place(*more);
    // Ten to the left of the link nothing may open, while its centre does.
    app.tapAt({link.left() - 10, link.center().y()});
    EXPECT_EQ(app.screen(), "LessonView");
    app.tapAt(link.center());
    EXPECT_EQ(visit("DemandListView")["action"], "new");

    // Climbs from the bar to the scroll that contains it; the loop ends with null if there is
    // none.
    const Node *node = bar;
    while (node && !dynamic_cast<const Scroll *>(node))
        node = node->parent();
    ASSERT_TRUE(node);
    const auto &scroll = dynamic_cast<const Scroll &>(*node);
    app.press({540, 900});
    app.moveTo({540, 1100});
    app.release(); // and it begins to spring back
    // A position below zero means the page is still pulled past its top. There is no settle()
    // after the release, because the spring would then have finished and the check for 0 would
    // prove nothing about the press.
    ASSERT_LT(scroll.verticalScrollPosition(), 0);
    app.press({540, 900});
    EXPECT_EQ(scroll.verticalScrollPosition(), 0);
    app.release();
    app.settle();
    EXPECT_EQ(service.count(kList), 2) << "nothing refreshed";
}

TEST_F(DemandEntrance, GuestHasNoPartnerBarAndGetsTheGuestScreens) {
    const QString longName = "二次函数的图像与性质：从描点画图到中考压轴题";
    const QString twoLines = "修辞手法全掌握：比喻与拟人";
    service.school().demandLesson(sample::paidDemand)->name = longName;
    service.school().demandLesson(sample::boughtDemand)->name = twoLines;
    app.startAsGuest();
    openPage();
    app.shot("lessons-demand-guest");
    EXPECT_FALSE(app.shows("栎川名师资源在线点播"));

    // Two lines at most, the second ending in dots where the name goes on.
    const auto cut = app.texts().filter(longName.left(6)).value(0);
    EXPECT_TRUE(cut.endsWith("...")) << cut.toStdString();
    EXPECT_TRUE(longName.startsWith(cut.chopped(3)));
    // The size includes the three dots, so at least 10 characters of the name must stand before
    // them.
    EXPECT_GT(cut.size(), 12);
    EXPECT_TRUE(app.texts().contains(twoLines));
    app.tap("初中");
    visit("NoLoginDemandListView");
    tapFirstCell();
    visit("NoLoginDemandDetailView");
}

TEST_F(DemandEntrance, BlockWithoutLessonsTakesOnlyItsTitleBand) {
    app.logIn(sample::student);
    // Matching on orderKey 0 empties the newest block alone; the hottest is answered as usual. Its
    // title must then follow 181 below the other, with no room left for cells.
    service.failNext({kList, "orderKey", 0},
                     Fault::answer(Value::record({{"retCode", "SUCCESS"}, {"list", Value::list()}})));
    openPage();
    app.shot("lessons-demand-empty-block");
    EXPECT_TRUE(app.shows("最新"));
    EXPECT_NEAR(app.positionOf("最热").y() - app.positionOf("最新").y(), 181, 1);
}

// Both ways are measured in design units, whatever the screen's pixels.
TEST_F(DemandEntrance, TapSurvivesATrembleButNotADragThatComesBack) {
    app.startAsGuest();
    openPage();
    // The finger returns to its starting point, so the path decides and not the place of release.
    // Upward, 6 is still a tap and 60 is not; sideways, 8 is and 12 is not.
    for (const auto &[travel, opens] :
         {std::pair{QPointF(0, 60), false}, {QPointF(0, 6), true}, {QPointF(12, 0), false}, {QPointF(8, 0), true}}) {
        SCOPED_TRACE(testing::Message() << travel.x() << "," << travel.y());
        const auto start = app.positionOf("初中");
        app.press(start);
        app.moveTo(start - travel);
        app.moveTo(start);
        app.release();
        app.settle();
        EXPECT_EQ(app.screens().size(), opens ? 2 : 1);
        if (opens)
            std::ignore = visit("NoLoginDemandListView");
    }
}

TEST_F(DemandEntrance, FirstLoadIsRetriedAndARefreshFailsQuietly) {
    app.logIn(sample::student);
    service.failNext({kList, "orderKey", 1}, Fault::drop());
    openPage();
    app.tap("确定");
    // The newest block loads, the hottest is dropped, and the tap on 确定 repeats the hottest alone:
    // 1 + 1 + 1.
    EXPECT_EQ(service.count(kList), 3);

    service.failNext({kList, "orderKey", 1}, Fault::drop());
    pull();
    EXPECT_TRUE(app.shows("刷新失败，网络不可用！"));
    EXPECT_TRUE(app.shows("最新"));

    // An answer without a list is not a lost connection: no message appears, the newest block
    // disappears and the hottest stays at index 1.
    service.failNext({kList, "orderKey", 0}, Fault::answer(Value::record()));
    pull();
    EXPECT_FALSE(app.shows("刷新失败"));
    EXPECT_FALSE(app.shows("最新"));
    EXPECT_TRUE(app.shows(firstOfBlock(1)["lessonName"].toText()));
}

TEST_F(DemandEntrance, ChosenAgainDuringARefreshItShowsWhatItHadAndStopsListening) {
    app.logIn(sample::student);
    openPage();
    const auto newest = firstOfBlock(0)["lessonName"].toText();
    // Holds the refresh open, so that the change of tabs falls in the middle of it.
    service.failNext({kList, "orderKey", 0}, Fault::hang());
    pull();
    app.tap("直播");
    app.tap("点播");
    EXPECT_FALSE(app.showsNamed("refSp"));
    EXPECT_TRUE(app.shows(newest));

    // Cleared before the held answer is let go, so that a request following from that late answer
    // would show in the count.
    service.clearLog();
    service.release();
    app.settle();
    EXPECT_EQ(service.count(kList), 0); // the hottest block is not asked for after the newest
    tapFirstCell();
    EXPECT_EQ(visit("DemandDetailView")["lessonName"], newest);
}

TEST_F(DemandEntrance, TabThatOpensOnDemandFetchesItsTimetableAfresh) {
    app.logIn(sample::student);
    app.swapTo("LessonView", Value::record({{"type", 1}}));
    EXPECT_TRUE(app.shows("最新"));
    // Cleared once the tab is open on demand, so the one timetable request counted below was
    // caused by the tap on 直播.
    service.clearLog();
    app.tap("直播");
    EXPECT_EQ(service.count({"1003", "searchType", 2}), 1);
    EXPECT_TRUE(app.shows("分数的加减法"));
}

} // namespace
