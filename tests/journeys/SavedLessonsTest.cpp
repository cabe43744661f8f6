/*
 * Walks through the history of demand lessons and the collection, and checks that the rows on
 * screen, the service's records and the client's marks for new lessons stay in agreement. Tests
 * fill the service's student and the marks first and open the list afterwards. Failures are queued
 * per path and used up in order, so the number of requests before a check decides which answer it
 * sees.
 */
#include "core/base/ClientDataManager.h"
#include "core/shell/NavManager.h"
#include "lessons/DemandLessonData.h"
#include "platform/display/TextField.h"
#include "support/Journey.h"
#include "support/Lists.h"

using namespace standin;
using ClientDataManager::KeyColllection;
using ClientDataManager::keyDemand;
using testing::ElementsAre;

namespace {

constexpr auto kHistory = "2204";
constexpr auto kHistoryRemove = "/rest/demand_record/remove";
constexpr auto kCollection = "/rest/collection/list";
constexpr auto kCollectionRemove = "/rest/collection/remove";

class SavedLessons : public Journey {
protected:
    SavedLessons() { app.logIn(sample::student); }

    // The hint is tapped away only when it shows, so a test can call this again for a second
    // visit.
    void open(const QString &tile) {
        app.tap("我的");
        if (app.shows("我知道啦"))
            app.tap("我知道啦");
        app.tap(tile);
    }

    // Gives the service's own student, not a copy: what a test changes here is what the next
    // request returns. The account must exist, as the result is dereferenced at once.
    Student &student() { return *service.school().student(sample::student); }

    // The school's first lessons, each with its new mark.
    void collect(int count) {
        // Replaces the collection, so the number of lessons is exactly count, which may not exceed
        // the school's demand lessons.
        student().collection.clear();
        for (int index = 0; index < count; ++index) {
            const int id = service.school().demandLessons[size_t(index)].id;
            // Each lesson is collected a day before the one ahead of it: index 2 gets the start
            // time less two days. The list thus has a fixed order by time.
            student().collection.push_back({id, AppDriver::kStartTime - index * kDay});
            ClientDataManager::addLesson(id, KeyColllection);
        }
    }

    // The check box of the row that shows this lesson.
    static const Node &checkBoxOf(const QString &name) {
        // Finds the label by its exact text and climbs from its parent until an ancestor has a
        // direct child named "check". The nearest such ancestor is the row, so another row's box
        // cannot be returned. The reference belongs to the view's tree and should be used at once,
        // before the rows change.
        for (const auto &node : ViewManager::top()->subtree()) {
            const auto *label = dynamic_cast<const TextField *>(node.get());
            if (!label || label->text() != name)
                continue;
            for (const auto *row = node->parent(); row; row = row->parent()) {
                for (const auto &part : row->children()) {
                    if (part->name() == "check")
                        return *part;
                }
            }
        }
        // qFatal ends the program, which is why no return follows it.
        qFatal("No row shows that lesson.");
    }

    // Drags 300 units to the left at the height of the lesson's name, which uncovers that row's
    // delete button.
    void swipeAndDelete(const QString &name) {
        const qreal y = app.positionOf(name).y();
        app.drag({900, y}, {600, y});
        app.shot("demand-history-swiped");
        app.tap("删除");
    }
};

TEST_F(SavedLessons, OpeningClearsTheNewMarkForGoodUnlessTheLessonIsWithdrawn) {
    ClientDataManager::addLesson(sample::boughtDemand, keyDemand);
    ClientDataManager::addLesson(sample::withdrawnDemand, keyDemand);
    open("历史点播");
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({QString("2027-3-13"), QString("￥8.00")}));
    app.shot("demand-history");

    app.tap(sample::withdrawnDemand.name);
    EXPECT_TRUE(app.shows("这节课已下架"));
    // A withdrawn lesson cannot be opened, so its mark has to stay both in the client's data and
    // on the row.
    EXPECT_TRUE(ClientDataManager::lessonAppoint(sample::withdrawnDemand, keyDemand));
    EXPECT_TRUE(app.showsNamed("newMark"));
    // Removed by hand so that the bought lesson's mark is the only one left. Otherwise the later
    // check that no mark shows could not hold.
    ClientDataManager::cancelLesson(sample::withdrawnDemand, keyDemand);

    app.tap(sample::boughtDemand.name);
    const auto item = ViewManager::top()->param();
    EXPECT_EQ(item["hideNav"], true);
    EXPECT_EQ(item["accountId"], service.school().demandLesson(sample::boughtDemand)->teacherId);
    app.tapNamed("back");
    // The name has one colour right after the visit and another once the list is loaded again,
    // while the mark stays away in both data and view.
    EXPECT_EQ(colorOfText(sample::boughtDemand.name), StyleConfig::C4);
    pullToRefresh(app);
    EXPECT_EQ(service.count(kHistory), 2);
    EXPECT_EQ(colorOfText(sample::boughtDemand.name), StyleConfig::C2);
    EXPECT_FALSE(app.showsNamed("newMark"));

    int updates = 0;
    // The function is put in after the view has opened, so the view must look it up when it
    // closes. It is to be called exactly once.
    ViewManager::top()->param().set("update", Value::function({Owner::forever(), [&] { ++updates; }}));
    app.tapNamed("back");
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(NavManager::isShown());
}

TEST_F(SavedLessons, OnlyAnEmptyUnfilteredListEmptiesTheMarks) {
    ClientDataManager::addLesson(sample::boughtDemand, keyDemand);
    // A refused request shows the same empty text as a list without lessons, but says nothing
    // about what the student owns, so the marks must survive it.
    service.failNext(kHistory, Fault::answer(failure("忙")));
    open("历史点播");
    EXPECT_TRUE(app.shows("你还没有点播过课程"));
    EXPECT_FALSE(app.shows("网络不好")) << "the network did not fail";
    EXPECT_TRUE(ClientDataManager::hasLesson(keyDemand));
    app.fill("搜索", "修辞");
    EXPECT_EQ(listOnShow().count(), 1);
    // Makes the filter "修辞?", which no lesson matches. An empty search result must not clear the
    // marks either.
    app.type("?");
    EXPECT_TRUE(app.shows("没有找到相关课程"));
    EXPECT_TRUE(ClientDataManager::hasLesson(keyDemand));

    app.tapNamed("back");
    // Now the service really holds no purchase, and the unfiltered empty answer is the one that
    // clears the marks.
    student().purchases.clear();
    app.advance(5s);
    open("历史点播");
    EXPECT_TRUE(app.shows("你还没有点播过课程"));
    EXPECT_FALSE(app.showsNamed("edit"));
    EXPECT_FALSE(ClientDataManager::hasLesson(keyDemand));
    app.shot("demand-history-empty");
}

TEST_F(SavedLessons, RowAndMarkStayOnlyWhenTheServiceRefuses) {
    ClientDataManager::addLesson(sample::boughtDemand, keyDemand);
    open("历史点播");
    // The first deletion takes the refusal and the second the empty record. The row is still
    // swiped open after the refusal, so the second one needs only a tap.
    service.failNext(kHistoryRemove, Fault::answer(failure("忙")));
    service.failNext(kHistoryRemove, Fault::answer(Value::record()));
    swipeAndDelete(sample::boughtDemand.name);
    EXPECT_TRUE(app.shows("网络不好,请重试!"));
    EXPECT_FALSE(app.shows("删除成功"));
    EXPECT_EQ(listOnShow().count(), 2);
    EXPECT_TRUE(ClientDataManager::hasLesson(keyDemand));

    app.tap("删除");
    EXPECT_TRUE(app.shows("删除成功")) << "a reply without a code is no refusal";
    EXPECT_EQ(service.count(kHistoryRemove), 2);
    EXPECT_FALSE(ClientDataManager::hasLesson(keyDemand));
    EXPECT_FALSE(app.shows(sample::boughtDemand.name));
    // The empty record took the row off the screen but left the purchase with the service, so the
    // refresh brings the list back to 2. The next deletion has no queued answer, is carried out,
    // and leaves 1 even after a refresh.
    pullToRefresh(app);
    EXPECT_EQ(listOnShow().count(), 2) << "the list then shows what the service holds";

    swipeAndDelete(sample::boughtDemand.name);
    pullToRefresh(app);
    EXPECT_EQ(listOnShow().count(), 1);
}

TEST_F(SavedLessons, MissingFieldsShowAsNothing) {
    // Only the id is filled in. A null time read as 0 would show as 1970, and a missing number
    // could show as "nan".
    const auto sparse = Value::record({{"lessonId", 1}, {"teacherName", nullptr}, {"createTime", nullptr}});
    service.failNext(kCollection, Fault::answer(success({{"list", Value::list({sparse})}})));
    open("收藏");
    EXPECT_TRUE(app.shows("--"));
    for (const auto *text : {"null", "1970", "nan"})
        EXPECT_FALSE(app.shows(text));
}

TEST_F(SavedLessons, CollectionPagesAndEmptiesByDetailAndBySelectAll) {
    collect(14);
    const auto detail = Value::record({{"collction", 1}});
    // The cached entry holds the same detail record, not a copy, so the test can read through
    // detail what the screen later writes into the cache.
    const auto cached = Value::record({{"lessonId", 3013}, {"model", Value::record({{"lessonInfo", detail}})}});
    DemandLessonData::dataList = {Value::record({{"list", Value::list({cached})}})};
    open("收藏");
    EXPECT_TRUE(app.shows("2027-3-15"));
    app.shot("demand-collection");

    app.tap(sample::freeDemand.name);
    app.tap("收藏");
    app.tapNamed("back");
    EXPECT_FALSE(app.shows(sample::freeDemand.name));
    EXPECT_EQ(service.count(kCollectionRemove), 1);

    dragPastEnd(app);
    dragPastEnd(app);
    // A page has 6 lessons. One of the first 6 was removed, so the next request starts at 5 and
    // the one after it at 5 + 6 = 11. A start at 6 would skip the lesson that moved up into the
    // gap.
    EXPECT_THAT(startIndices(service, kCollection), ElementsAre(0, 5, 11));
    app.tapNamed("backTop");
    app.advance(5s);
    app.tapNamed("edit");
    app.tap("删除");
    EXPECT_TRUE(app.shows("没有选中的项!"));
    app.tap("全选");
    // All 14 lessons less the one removed from its detail view, so the pages overlapped nowhere
    // and left no lesson out.
    EXPECT_TRUE(app.shows("已选择13项"));
    app.tap("删除");

    EXPECT_THAT(student().collection, testing::IsEmpty());
    EXPECT_TRUE(app.shows("你还没有收藏课程"));
    EXPECT_FALSE(app.shows("全选"));
    // Deleting from the list also resets the collected flag in the cached detail, which would
    // otherwise still call the lesson collected.
    EXPECT_EQ(detail["collction"], 0);
}

TEST_F(SavedLessons, PageThatArrivesInEditModeKeepsTheTicks) {
    collect(8);
    open("收藏");
    // Holds back the second page, so that the edit mode starts and boxes are ticked while the
    // request is still open.
    service.failNext(kCollection, Fault::hang());
    dragPastEnd(app);
    app.tapNamed("edit");
    app.tap(sample::collectedDemand.name); // in the edit mode only the check box ticks
    EXPECT_TRUE(app.shows("已选择0项"));
    for (const auto &lesson : {sample::collectedDemand, sample::boughtDemand})
        app.tapNode(checkBoxOf(lesson.name));
    service.release();
    app.settle();
    // The 2 late lessons join the 6 on show without rebuilding away the two ticks.
    EXPECT_EQ(listOnShow().count(), 8);
    EXPECT_TRUE(app.shows("已选择2项"));
    app.shot("demand-collection-editing");

    const auto bar = app.positionOf("删除");
    app.press(bar);
    app.moveTo(bar + QPointF(0, -30));
    app.release();
    app.settle();
    EXPECT_EQ(service.count(kCollectionRemove), 0) << "a press that slides away from the bar deletes nothing";
    app.tap("删除");
    // One request carries both ids, joined by a comma. It leaves 8 - 2 = 6 rows and drops the
    // marks of these two lessons alone.
    EXPECT_EQ(service.lastBody(kCollectionRemove)["lessonIds"], "3003,3004");
    EXPECT_EQ(listOnShow().count(), 6);
    EXPECT_TRUE(app.shows("已选择0项"));
    EXPECT_FALSE(ClientDataManager::lessonAppoint(sample::boughtDemand, KeyColllection));
    EXPECT_TRUE(ClientDataManager::lessonAppoint(sample::freeDemand, KeyColllection));
}

// Below a short list the screen's grey ground shows, but white from the start of the edit mode until a delete or its
// end.
TEST_F(SavedLessons, TheGroundShowsBelowTheRowsSaveWhileTheEditModeHoldsItsRows) {
    collect(3);
    open("收藏");
    const QPointF belowRows(60, 1300); // clear of the toasts too
    app.shot("demand-collection-short");
    EXPECT_EQ(app.colorAt(belowRows), StyleConfig::C6);
    app.tapNamed("edit");
    EXPECT_EQ(app.colorAt(belowRows), StyleConfig::C0);
    app.tapNode(checkBoxOf(service.school().demandLessons[0].name));
    app.tap("删除");
    ASSERT_EQ(listOnShow().count(), 2);
    EXPECT_TRUE(app.shows("已选择0项"));
    // The delete turns the ground grey again although the edit mode is still on. It takes leaving
    // and entering that mode once more to make it white.
    EXPECT_EQ(app.colorAt(belowRows), StyleConfig::C6);
    app.tap("取消");
    app.tapNamed("edit");
    EXPECT_EQ(app.colorAt(belowRows), StyleConfig::C0);
    app.tap("取消");
    EXPECT_EQ(app.colorAt(belowRows), StyleConfig::C6);
}

} // namespace
