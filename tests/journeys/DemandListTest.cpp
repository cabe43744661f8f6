/*
 * Checks the on-demand lists that the tab opens: the filter each entry starts with, paging,
 * search, covers, refreshing, the guest's variant and the partner's list. Tests enter through
 * enterBy(), which clears the log so that start indices and counts begin with the list's own first
 * request. They then compare the rows held by listOnShow() with what is drawn and with the
 * requests sent. Pages hold 20 lessons, so the start index of a request tells whether the list
 * began anew or went on.
 */
#include "core/shell/NavManager.h"
#include "support/Journey.h"
#include "support/Lists.h"

using namespace standin;
using testing::ElementsAre;

namespace {

constexpr auto kList = "/rest/lesson/list";
constexpr auto kPartnerSearch = "/api/search/search";

class DemandList : public Journey {
protected:
    void enterBy(const QString &entry) {
        app.tap("点播");
        // Belongs between the two taps: the tab sends requests to kList too, and these must not be
        // counted as the list's.
        service.clearLog();
        app.tapNamed(entry);
    }

    void logInAndEnterBy(const QString &entry) {
        app.logIn(sample::student);
        enterBy(entry);
    }

    // Grades, subject, pay type and order of the latest request.
    QString lastFilter() const {
        // A filter that is not set leaves nothing between its bars: the entry hot gives ||0|1, no
        // grade and no subject, any pay type, hottest first.
        const auto body = service.lastBody(kList);
        return QString("%1|%2|%3|%4")
            .arg(body["gradeId"].toText(), body["subjectId"].toText(), body["lessonType"].toText(),
                 body["orderKey"].toText());
    }

    // The index counts the loaded rows, whether or not they are in view, so it must be below the
    // list's count.
    static QString nameAt(int index) { return listOnShow().records().at(size_t(index))["lessonName"].toText(); }
};

TEST_F(DemandList, EntryDecidesTheFirstFilterAndEachClosedPanelAsksAgain) {
    logInAndEnterBy("primaryschool");
    EXPECT_EQ(lastFilter(), "14,15,16,17,18,19||0|0");
    EXPECT_TRUE(app.shows("小学"));
    app.shot("demand-list");

    app.tapNamed("筛选");
    app.tap("五年级");
    app.shot("demand-list-grades");
    app.tap("数学");
    const auto &lesson = *service.school().demandLesson(sample::freeDemand);
    const auto place = QString("%1|%2").arg(lesson.gradeId).arg(lesson.subjectId);
    EXPECT_EQ(lastFilter(), place + "|0|0");
    app.tapNamed("类型");
    app.tap("免费");
    app.tapNamed("排序");
    app.tap("最热");
    EXPECT_EQ(lastFilter(), place + "|1|1");
    EXPECT_TRUE(app.shows(sample::freeDemand.name));

    service.failNext(kList, Fault::answer(success()));
    // The first tap opens the panel and the second closes it with nothing chosen, which must send
    // a request all the same.
    app.tapNamed("排序");
    app.tapNamed("排序");
    EXPECT_TRUE(app.shows("这个年级暂时没有相关课程"));
    // Five requests, all from the top: the entry, the panel with grade and subject, the type, the
    // order, and the order panel closed without a choice.
    EXPECT_THAT(startIndices(service, kList), ElementsAre(0, 0, 0, 0, 0));

    app.tapNamed("back");
    app.scrollTo("查看更多课程");
    app.tapNamed("hot");
    EXPECT_EQ(lastFilter(), "||0|1");
    EXPECT_TRUE(app.shows("最热"));
}

TEST_F(DemandList, PagesThroughEveryLessonWithoutAGap) {
    // Made public so that the list holds all the school's lessons, as the loop over demandLessons
    // below expects.
    service.school().demandLesson(sample::withdrawnDemand)->isPublic = true;
    logInAndEnterBy("new");
    auto seen = app.texts();
    // Stops at the fourth request; the limit of 40 drags keeps a list that has stopped paging from
    // running the test forever.
    for (int drags = 0; drags < 40 && service.count(kList) < 4; ++drags) {
        app.press({540, 1600});
        app.moveTo({540, 700}, 600ms);
        // Holds the finger still before the release, so that the list does not run on and carry
        // rows past between two readings of the texts.
        app.moveTo({540, 700}, 600ms);
        app.release();
        app.settle();
        seen += app.texts();
    }
    // With 45 lessons the pages bring 20, 20 and 5. The next request starts at 45 and brings
    // nothing, so the count stays there.
    EXPECT_THAT(startIndices(service, kList), ElementsAre(0, 20, 40, 45));
    EXPECT_EQ(listOnShow().count(), 45);
    for (const auto &lesson : service.school().demandLessons)
        EXPECT_TRUE(seen.contains(lesson.name)) << lesson.id;
    app.shot("demand-list-end");

    app.tapNamed("backTop");
    EXPECT_TRUE(app.shows(nameAt(0)));
}

TEST_F(DemandList, SearchFollowsTheTypingAndOnlyTheLatestQueryCounts) {
    logInAndEnterBy("search");
    // Holds the answer to the first query back until a longer one has been typed. When it arrives
    // late, its lessons must not take the place of those for 函的图 with 数 typed in between.
    service.failNext(kList, Fault::hang());
    app.type("函");
    app.type("数的图");
    service.release();
    app.settle();
    EXPECT_EQ(service.lastBody(kList)["searchStr"], "函数的图");
    for (int index = 0; index < listOnShow().count(); ++index)
        EXPECT_TRUE(nameAt(index).contains("函数的图"));
    EXPECT_TRUE(app.shows(sample::paidDemand.name));
    app.shot("demand-list-search");

    service.failNext(kList, Fault::hang());
    app.type("x");
    app.type(" ");
    // Long enough for the held query to time out, had it not been replaced by the one with the
    // blank. That blank is sent as typed, not trimmed.
    app.advance(7s);
    EXPECT_FALSE(app.shows("确定")) << "A superseded query must not time out.";
    EXPECT_EQ(service.lastBody(kList)["searchStr"], "函数的图x ");
    EXPECT_TRUE(app.shows("没有找到相关的点播课程"));
    app.shot("demand-list-empty");

    app.key(Qt::Key_A, Qt::ControlModifier);
    app.key(Qt::Key_Backspace);
    EXPECT_FALSE(app.shows("没有找到"));
    app.tap("搜索");
    EXPECT_TRUE(app.shows("没有输入搜索关键字!"));
}

TEST_F(DemandList, AnEmptyListAsksForTheFirstPageAgainAtADragUpward) {
    app.logIn(sample::student);
    app.tap("点播");
    service.clearLog();
    service.failNext(kList, Fault::answer(success()));
    app.tapNamed("new");
    EXPECT_TRUE(app.shows("没有找到相关的点播课程"));
    // The picture, 340 high, stands two fifths down the room that the window leaves it; the text 25 under it.
    constexpr qreal kWindow = qorin::AppHeight - 258;
    // If kWindow were 1340, the picture would start (1340 - 340) * 2 / 5 = 400 below the window's
    // top and end at 740, and the text would follow 25 lower.
    EXPECT_NEAR(app.positionOf("没有找到相关的点播课程").y(), 258 + (kWindow - 340) * 2 / 5 + 340 + 25 + 30, 15);
    app.drag({540, 1300}, {540, 1100});
    // With no rows loaded the next page is the first one again, so the second request also starts
    // at 0.
    EXPECT_THAT(startIndices(service, kList), ElementsAre(0, 0));
    EXPECT_TRUE(app.shows(nameAt(0)));
}

TEST_F(DemandList, CoversAreReadOnlyAtRestAndStayWithTheirLessons) {
    logInAndEnterBy("new");
    // Looks at the image stored in the row's record, so it can be asked about rows that are out of
    // view.
    const auto hasCover = [](int index) {
        return !listOnShow().records().at(size_t(index))["bmd"].as<QImage>().isNull();
    };
    EXPECT_TRUE(hasCover(0));
    EXPECT_FALSE(hasCover(8));
    app.press({540, 1600});
    app.moveTo({540, 400}, 600ms);
    // The finger rests but stays down, so row 8 is on show while the list still counts as moving.
    // Its cover may be read after the release.
    app.moveTo({540, 400}, 600ms);
    EXPECT_TRUE(app.shows(nameAt(8)));
    EXPECT_FALSE(hasCover(8)) << "no cover is read while the list moves";
    app.release();
    app.settle();
    EXPECT_TRUE(hasCover(8));
}

TEST_F(DemandList, OpenedLessonIsGreyAndTheListStaysAsItWas) {
    logInAndEnterBy("new");
    // A row far enough down to need scrolling, so that a list which lost its position on the way
    // back would be noticed.
    const auto name = nameAt(9);
    app.scrollTo(name);
    const qreal position = listOnShow().position();
    const int requests = service.count(kList);
    app.tap(name);
    EXPECT_EQ(app.screen(), "DemandDetailView");
    EXPECT_EQ(ViewManager::top()->param()["hideNav"], true);
    // Changes the record through the detail's parameter, as a counted play would. The list holds
    // the same record, so the new number appears without a request.
    ViewManager::top()->param().set("saleSum", 7654321);
    app.tapNamed("back");

    EXPECT_EQ(listOnShow().position(), position);
    EXPECT_EQ(service.count(kList), requests);
    EXPECT_EQ(colorOfText(name), StyleConfig::C4);
    EXPECT_FALSE(app.shows("点播次数:7654321")) << "a row shows a new count only when it next shows its lesson";
    // Scrolling away and back makes a row take up this lesson afresh, which is when the changed
    // count is drawn.
    app.tapNamed("backTop");
    app.scrollTo(name);
    EXPECT_EQ(colorOfText("点播次数:7654321"), StyleConfig::C4);
}

TEST_F(DemandList, FailedRefreshKeepsRowsAndPaging) {
    logInAndEnterBy("new");
    service.failNext(kList, Fault::drop());
    pullToRefresh(app);
    EXPECT_TRUE(app.shows("刷新失败，网络不可用！"));
    EXPECT_TRUE(app.shows(nameAt(0)));
    app.shot("demand-list-refresh-failed");

    service.failNext(kList, Fault::drop());
    dragPastEnd(app);
    app.tap("确定");
    // The entry, the dropped refresh, the dropped second page and its repeat by 确定. The third
    // number is 20 and not 0, so the failed refresh has not set the paging back; 20 + 20 rows
    // follow.
    EXPECT_THAT(startIndices(service, kList), ElementsAre(0, 0, 20, 20));
    EXPECT_EQ(listOnShow().count(), 40);

    app.tapNamed("backTop");
    // An answer that refuses is treated differently from a lost one: the rows go, and the next
    // refresh brings the first 20 back.
    service.failNext(kList, Fault::answer(failure("忙")));
    pullToRefresh(app);
    EXPECT_EQ(listOnShow().count(), 0);
    pullToRefresh(app);
    EXPECT_EQ(listOnShow().count(), 20);
}

// Every step of the list's scroll ends a row's tap, a sideways one too.
TEST_F(DemandList, AnyStepOfTheListEndsARowsTap) {
    logInAndEnterBy("new");
    const auto name = nameAt(0);
    const QPointF at = app.positionOf(name);
    app.press(at);
    // Twenty sideways does not scroll a vertical list, yet the release must not open the lesson.
    // The plain tap afterwards shows that the row itself still works.
    app.moveTo(at + QPointF(20, 0));
    app.release();
    app.settle();
    EXPECT_EQ(app.screen(), "DemandListView");
    app.tap(name);
    EXPECT_EQ(app.screen(), "DemandDetailView");
}

TEST_F(DemandList, GuestSendsNoTokenAndGetsTheGuestDetail) {
    app.startAsGuest();
    enterBy("new");
    EXPECT_FALSE(service.lastBody(kList).has("token"));
    app.tap(nameAt(0));
    EXPECT_THAT(app.screens(), ElementsAre("NoLoginLessonView", "NoLoginDemandListView", "NoLoginDemandDetailView"));
    app.tapNamed("back");
    // The list hides the navigation bar as well, so it returns at the second step back and not at
    // the first.
    EXPECT_FALSE(NavManager::isShown());
    app.tapNamed("back");
    EXPECT_TRUE(NavManager::isShown());
}

TEST_F(DemandList, PartnerListLoadsOnceAndLeavesNoPanelBehind) {
    app.logIn(sample::student);
    auto &lessons = service.school().demandLessons;
    // The lessons are changed before the page opens, because the list is fetched a single time.
    // This name must be cut before its last four characters, and the price must keep its third
    // decimal.
    lessons[0].name = "一个长得在一行里无论如何也放不下的课程名称";
    lessons[1].price = 1.005;
    lessons[2].name = "A.. B..\n..C";
    NavManager::pushOverBar("OroPointListView");
    app.settle();
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({QString("免费"), QString("￥1.005")}));
    EXPECT_TRUE(app.shows("一个长得"));
    EXPECT_FALSE(app.shows("课程名称"));
    EXPECT_TRUE(app.shows("..."));
    app.shot("demand-partner");

    app.scrollTo(lessons[19].name);
    app.tap(lessons[19].name);
    app.fill("搜索学习资源", "分数");
    // Neither scrolling to the twentieth lesson nor typing into the search field may send another
    // request.
    EXPECT_EQ(service.count(kPartnerSearch), 1);
    // The panel is left open on purpose, so that going back has to take it away together with the
    // page.
    app.tapNamed("排序");
    app.tapNamed("back");
    EXPECT_EQ(app.screen(), "LessonView");
    EXPECT_FALSE(app.shows("最热"));
    EXPECT_TRUE(NavManager::isShown());
}

// Three rows fill less than the window: the list takes no drag, and no line parts the rows.
TEST_F(DemandList, AShortPartnerListStandsStillUnderADragAndDrawsNoLines) {
    app.logIn(sample::student);
    service.school().demandLessons.resize(3);
    NavManager::pushOverBar("OroPointListView");
    app.settle();
    auto &list = listOnShow();
    ASSERT_EQ(list.count(), 3);
    app.drag({540, 1000}, {540, 900});
    app.settle();
    EXPECT_EQ(list.position(), 0);
    // Rows are 304 high and start at 255, so the first two end at 559 and 863. The colour is read
    // half a unit above each end, where a line would lie, and must be the plain ground.
    for (const qreal rowEnd : {255 + 304, 255 + 2 * 304})
        EXPECT_EQ(app.colorAt({1000, rowEnd - 0.5}), StyleConfig::C0) << rowEnd;
}

} // namespace
