/*
 * Checks the list of teachers: how stage, name and subject narrow it, what it says when nothing is
 * left, and how it loads, refreshes and scrolls. The narrowing works on one list fetched with
 * request 1003 and kept when the tab is left, so the tests count requests as well as look at rows.
 * To tell kept rows from fresh ones, they rename the teacher at the service and see which name is
 * shown.
 */
#include "core/base/qorin.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "journeys/TeacherJourney.h"
#include "teachers/OrderTeacherListData.h"

namespace {

using standin::Fault;
using TeachersTab = TeacherJourney;

const standin::Match kList{"1003", "searchType", 0};

TEST_F(TeachersTab, NarrowsOneListDownByStageNameAndSubject) {
    openTeachersTab();
    EXPECT_TRUE(app.shows("12年教龄 小学 数学"));
    app.shot("teachers-tab");
    app.scrollTo("唐远");
    app.tapNamed("backTop");
    EXPECT_TRUE(app.shows("王晓燕"));

    app.tap("初中");
    EXPECT_TRUE(app.shows("李文博"));
    EXPECT_FALSE(app.shows("王晓燕"));

    app.tapNamed("search");
    app.type("峰");
    EXPECT_TRUE(app.shows("高晓峰"));
    EXPECT_FALSE(app.shows("李文博"));
    app.shot("teachers-search");
    // Closing the search keeps its text in force, so 李文博 stays away. Confirming a subject further
    // down drops the name, and he is back.
    closeSearch();
    EXPECT_FALSE(app.shows("李文博"));

    app.tap("筛选");
    app.tap("国学");
    app.tap("数学");
    app.shot("teachers-filter");
    app.tap("确定");
    EXPECT_TRUE(app.shows("李文博"));
    EXPECT_FALSE(app.shows("赵海峰"));
    app.tap("全部");
    EXPECT_TRUE(app.shows("张雅琴")); // the subject held for one rebuild

    app.tap("高中");
    app.tap("课程");
    app.tap("老师");
    EXPECT_TRUE(app.shows("王晓燕"));
    // All the narrowing above, and the way to the lessons and back, made do with the first reply.
    EXPECT_EQ(service.count(kList), 1);
}

// The tab comes in under its top bar alone; the stage strip, its line below the underline, and the list follow.
TEST_F(TeachersTab, BuildsTheStripAndTheListOnceItIsIn) {
    app.logIn(sample::student);
    app.swapTo("InfoView");
    ViewManager::SwapView("SearchTeacherView");
    // Stops while the tab is still coming in; app.settle() would run on to the end, when the strip
    // is already built.
    Clock::advance(100ms);
    EXPECT_TRUE(app.shows("筛选"));
    EXPECT_FALSE(app.texts().contains("全部"));
    app.settle();
    EXPECT_TRUE(app.shows("王晓燕"));
    // The underline covers 244 to 250 and the line 250 to 251; each point lies wholly in one of them where a pixel is
    // no more than two units high.
    if (qorin::ScaleY < 0.5)
        return;
    const struct {
        qreal y;
        QRgb color;
    } rows[] = {{242.5, StyleConfig::C0}, {244.6, StyleConfig::C1}, {248.9, StyleConfig::C1}, {250.2, StyleConfig::C5}};
    for (const auto &[y, color] : rows)
        EXPECT_EQ(app.colorAt({135, y}), color & RGB_MASK) << y;
}

TEST_F(TeachersTab, SaysWhyItIsEmpty) {
    openTeachersTab();
    app.tapNamed("search");
    app.type("欧阳");
    EXPECT_TRUE(app.shows("没有找到相关老师"));
    closeSearch();

    app.tap("小学");
    app.tap("筛选");
    app.tap("物理");
    // Leaving the filter by back discards the subject; the same choice takes effect once it is
    // confirmed with 确定.
    app.tapNamed("back");
    EXPECT_TRUE(app.shows("王晓燕"));
    app.tap("筛选");
    app.tap("物理");
    app.tap("确定");
    EXPECT_TRUE(app.shows("暂时没有符合条件的老师"));
    app.shot("teachers-none");
}

TEST_F(TeachersTab, KeepsItsRowsUntilARefreshSucceeds) {
    openTeachersTab();
    teacher().name = "王老师";
    // During a refresh, a reply without a list counts as a failure just as a dropped one does, and
    // the old rows stay.
    for (const auto &fault : {Fault::drop(), Fault::answer(Value::record())}) {
        service.failNext(kList, fault);
        pullToRefresh();
        EXPECT_TRUE(app.shows("刷新失败"));
        EXPECT_TRUE(app.shows("王晓燕"));
    }
    app.shot("teachers-refresh-failed");
    pullToRefresh();
    EXPECT_TRUE(app.shows("王老师"));
    EXPECT_FALSE(app.shows("刷新失败"));
}

TEST_F(TeachersTab, RetriesItsFirstLoadAndTakesAReplyWithoutAListAsNothing) {
    service.failNext(kList, Fault::refuse());
    service.failNext(kList, Fault::answer(Value::record()));
    openTeachersTab();
    // Sends the refused load again. This time the reply has no list, which a first load takes as
    // empty and not as an error; it is not kept either, so coming back to the tab loads anew.
    app.tap("确定");
    EXPECT_FALSE(app.shows("王晓燕"));
    EXPECT_FALSE(app.shows("加载失败"));
    app.tap("课程");
    app.tap("老师");
    EXPECT_TRUE(app.shows("王晓燕"));
}

TEST_F(TeachersTab, AReplyThatOutlivesTheTabFillsTheCache) {
    openTeachersTab();
    service.failNext(kList, Fault::hang());
    pullToRefresh();
    app.tap("课程");
    // Renamed while the request hangs and the tab is closed, so the new name can come only from
    // the late reply or a later load.
    teacher().name = "王老师";
    service.release();
    app.settle();
    app.tap("老师");
    EXPECT_TRUE(app.shows("王老师"));
}

TEST_F(TeachersTab, StageTabsRestOnlyWhileTheListMoves) {
    openTeachersTab();
    app.tap("王晓燕");
    EXPECT_FALSE(NavManager::isShown());
    app.tapNamed("back");
    EXPECT_TRUE(isGrey("王晓燕"));
    EXPECT_FALSE(isGrey("李文博"));
    EXPECT_TRUE(NavManager::isShown());

    const auto senior = app.positionOf("高中");
    app.press({540, 1500});
    app.moveTo({540, 1300});
    app.release();
    // Lands while the list is still running on, so the stage does not change: the list has moved,
    // and a junior teacher can still be found in it. The position was read before the drag, ready
    // for this moment.
    app.tapAt(senior);
    EXPECT_GT(OrderTeacherListData::getPos(), 0);
    app.scrollTo("林书瑶"); // of the junior stage

    // With the list at rest the same tab works, and the junior teacher is gone.
    app.tap("高中");
    EXPECT_TRUE(app.shows("孙若兰"));
    EXPECT_FALSE(app.shows("林书瑶"));
}

} // namespace
