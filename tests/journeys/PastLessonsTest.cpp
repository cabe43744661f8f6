#include "core/base/AccountData.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "platform/display/TextField.h"
#include "review/MyReviewData.h"
#include "support/Journey.h"
#include "support/Lists.h"

using standin::Fault;

namespace {

constexpr auto kDeletion = "/rest/lesson/deleteLiveLessonBySidAndLid";
// Matches just the second of the two list queries, so a fault set with it lets the query of type 1
// succeed.
const standin::Match kPast{"2200", "queryType", 2};
// The pair is told apart by the searches and filters below: 分数 keeps the first and drops the
// second, the subject 语文 does the opposite.
const auto &kFirst = sample::pastLesson.name;
const auto &kSecond = sample::legacyPastLesson.name;

// Returns the colour of the first field in the top view whose text is exactly the one given. The 0
// for no match is a fully transparent black, which no opaque colour equals.
QRgb colorOf(const QString &text) {
    for (const auto &node : ViewManager::top()->subtree()) {
        if (const auto label = std::dynamic_pointer_cast<TextField>(node); label && label->text() == text)
            return label->format().color;
    }
    return 0;
}

} // namespace

class PastLessons : public Journey {
protected:
    PastLessons() {
        app.logIn(sample::student);
        app.tap("我的");
        app.tap("我知道啦");
        open();
    }

    // Emptying the log before the tap makes queries() tell what this opening asked for, which is
    // nothing when the list comes from kept records.
    void open() {
        service.clearLog();
        app.tap("课程回顾");
    }

    void reopen() {
        app.tapNamed("back");
        open();
    }

    // The 600 pixels lie between the 500 that refresh and the 1300 that spring back in the test of
    // the release.
    void pull() { app.drag({540, 400}, {540, 1000}); }

    // Any other touch would only end the search mode.
    void search(const QString &text) {
        // Selecting all and deleting clears the earlier search, so search("") shows the whole list
        // again. The last tap is spent on leaving the search mode and leaves the caller's next
        // touch free.
        app.tapAt({540, 205});
        app.key(Qt::Key_A, Qt::ControlModifier);
        app.key(Qt::Key_Backspace);
        app.type(text);
        app.tapAt({540, 1700});
    }

    // Joins the query types in the order they were sent: one full load gives "12", two give
    // "1212", none gives an empty string.
    [[nodiscard]] QString queries() const {
        QString types;
        for (const auto &request : service.requests("2200"))
            types += request.body()["queryType"].toText();
        return types;
    }
};

TEST_F(PastLessons, AreSearchedFilteredAndKeptUntilAPull) {
    EXPECT_EQ(queries(), "12");
    EXPECT_TRUE(app.shows("3月14日 19:00 得分40"));
    app.shot("review-list");

    app.tapNamed("filter");
    app.tap("语文");
    app.shot("review-filter");
    app.tapNamed("filter");
    EXPECT_TRUE(app.shows(kSecond));
    EXPECT_FALSE(app.shows(kFirst));

    search("分数");
    EXPECT_TRUE(app.shows(kFirst)) << "a search looks at all subjects again";
    EXPECT_FALSE(app.shows(kSecond));
    search("没有这门课");
    EXPECT_TRUE(app.shows("没有找到相关课程"));
    EXPECT_TRUE(app.showsNamed("filter"));
    EXPECT_FALSE(app.showsNamed("edit"));

    // The reopened list has dropped the search but not its records, so it shows the first lesson
    // without a request.
    reopen();
    EXPECT_TRUE(app.shows(kFirst));
    EXPECT_EQ(queries(), "");
    service.failNext(kPast, Fault::drop());
    pull();
    EXPECT_TRUE(app.shows("刷新失败"));
    app.tap(kFirst);
    EXPECT_FALSE(app.shows("刷新失败"));
    EXPECT_EQ(app.screen(), "MyReviewList") << "the press that takes the strip away is no tap";
    pull();
    // Two pulls since reopen() emptied the log. The failed query counts as well, because it was
    // sent.
    EXPECT_EQ(queries(), "1212");

    app.tapNamed("back");
    // The kept records belong to one account, so setting another must leave none of them behind.
    AccountData::setAccountID(sample::secondStudent);
    EXPECT_THAT(MyReviewData::dataList(), testing::IsEmpty());
}

// The list refreshes at an armed release itself, and a pull so long that it springs back refreshes nothing.
TEST_F(PastLessons, APullRefreshesAtTheReleaseButNotFromASpringBack) {
    service.clearLog();
    app.press({540, 400});
    // The list moves half as far as the finger here, hence the factor two: 1300 pixels of finger
    // pull it down by 650.
    app.moveTo({540, 400 + 2 * 650});
    app.release();
    app.settle();
    EXPECT_EQ(queries(), "");

    app.press({540, 400});
    app.moveTo({540, 400 + 2 * 250});
    app.release();
    // These two checks stand before settle() because the refresh has to begin at the release, with
    // the list already back at its start.
    EXPECT_TRUE(app.shows("正在刷新..."));
    EXPECT_EQ(listOnShow().position(), 0);
    app.settle();
    EXPECT_EQ(queries(), "12");
}

TEST_F(PastLessons, ARowLeadsToTheReviewAndTurnsGrey) {
    app.tap(kFirst);
    app.tap("回顾课程");
    EXPECT_TRUE(app.shows("错题:2/5"));
    app.tap("播放");
    EXPECT_TRUE(app.shows("00:20"));

    app.tapNamed("back");
    app.tapNamed("back");
    EXPECT_EQ(app.screen(), "LessonDetailsView");
    app.tapNamed("back");
    EXPECT_FALSE(NavManager::isShown());
    EXPECT_EQ(colorOf(kFirst), StyleConfig::C4);
    // The row that was not opened is checked too, or a change of colour in all rows would pass.
    EXPECT_EQ(colorOf(kSecond), StyleConfig::C2);
}

// Any step of the list ends a press on a row as a tap, a step that moves nothing too, while the row keeps its
// highlight until the release.
TEST_F(PastLessons, AnyStepOfTheListEndsARowsTapButNotItsHighlight) {
    // Read before the press, since the row moves away with the list. The finger's 200 pixels shift
    // it by 100, which is why the highlight is looked for at 275 + 100 and, after the release, at
    // 275.
    const qreal y = app.positionOf(kFirst).y();
    app.press({540, y});
    app.moveTo({540, y + 200});
    EXPECT_EQ(app.colorAt({900, 275 + 100}), StyleConfig::C7) << "above the price of the row, which follows the list";
    app.release();
    app.settle();
    EXPECT_EQ(app.colorAt({900, 275}), StyleConfig::C0);

    app.drag({300, y}, {900, y}); // a swipe to the right on a closed row opens and closes nothing
    EXPECT_EQ(app.screen(), "MyReviewList");
    app.tap(kFirst);
    EXPECT_EQ(app.screen(), "LessonDetailsView");
}

TEST_F(PastLessons, ASwipeUncoversTheDeletionAndOnlyATapSendsIt) {
    app.press({1060, 385});
    app.moveTo({700, 385}); // past the flick of 100 pixels on the smallest screen
    app.advance(600ms);
    app.release();
    app.settle();
    EXPECT_EQ(service.count(kDeletion), 0);
    app.shot("review-list-swiped");

    // The request is dropped, yet the row has to go: a deletion by swipe does not depend on a good
    // reply.
    service.failNext(kDeletion, Fault::drop());
    app.tap("删除");
    app.tap("确定");
    EXPECT_EQ(service.lastBody(kDeletion)["lessonIds"], "2001");
    EXPECT_FALSE(app.shows(kFirst));
    EXPECT_TRUE(app.shows(kSecond));
}

TEST_F(PastLessons, ARefreshOutsideTheEditModeLeavesAnOpenDeleteAreaOpen) {
    app.press({1060, 385});
    app.moveTo({700, 385});
    app.release();
    app.settle();
    service.failNext(kPast, Fault::drop());
    pull();
    EXPECT_TRUE(app.shows("刷新失败"));
    EXPECT_TRUE(app.shows("删除"));
}

TEST_F(PastLessons, EditModeDeletesWhatIsTicked) {
    app.tapNamed("edit");
    app.tap(kSecond);
    app.shot("review-list-editing");
    // This search hides the ticked second row. Leaving the edit mode and emptying the search
    // brings the row back, now without its tick.
    search("分数");
    app.tap("取消");
    search("");
    app.tapNamed("edit");
    app.tap("删除");
    EXPECT_TRUE(app.shows("没有选择需要删除的课程！")) << "a tick that the search hid has gone too";
    EXPECT_EQ(service.count(kDeletion), 0);

    app.advance(5s);
    app.tap("全选");
    app.tap("删除");
    EXPECT_EQ(service.lastBody(kDeletion)["lessonIds"], "2001,2002,2003,2004,2005");
    EXPECT_TRUE(app.shows("这里还没有课程"));
    app.shot("review-list-empty");
    app.tap("去选课");
    // The whole stack is compared, so the list must be gone and not merely covered.
    EXPECT_EQ(app.screens(), QStringList{"LessonView"});
}

TEST_F(PastLessons, AnyDeletionReplyEndsTheEditModeAndReloadsAndAFailedReloadShowsNothing) {
    // A refusal without words, one with a message and an empty record must all end alike. The
    // replies take the place of the real one, so the lesson survives for the next round's tap.
    for (const auto &reply : {standin::failure(""), standin::failure("删除失败"), Value::record()}) {
        app.tapNamed("edit");
        app.tap(kFirst);
        service.failNext(kDeletion, Fault::answer(reply));
        service.clearLog();
        app.tap("删除");
        EXPECT_EQ(queries(), "12") << "the reload asks for both kinds again";
        EXPECT_FALSE(app.shows("网络不好,请重试!"));
        EXPECT_FALSE(app.shows("删除失败"));
        EXPECT_FALSE(app.shows("全选")) << "the edit mode has ended";
        EXPECT_TRUE(app.shows(kFirst)) << "the service had not deleted it";
        app.advance(5s);
    }

    app.tapNamed("edit");
    app.tap(kFirst);
    service.failNext(kDeletion, Fault::answer(standin::failure("")));
    service.failNext(kPast, Fault::drop());
    app.tap("删除");
    // The log was last emptied in the loop's final round, so one of the two is that round's reload
    // and the other the one that was dropped.
    EXPECT_EQ(service.count(kPast), 2);
    EXPECT_FALSE(app.shows("全选"));
    EXPECT_TRUE(app.shows(kFirst));
    service.clearLog();
    app.tap(kSecond);
    app.tapNamed("back");
    EXPECT_EQ(queries(), "") << "a screen that closes above the list has it ask for nothing";
    reopen();
    // After a good load a reopening sends nothing. Here the last reload had a failed query, and
    // both kinds are asked for again.
    EXPECT_EQ(queries(), "12");
    EXPECT_TRUE(app.shows(kFirst));
}

TEST_F(PastLessons, ARefreshThatWasOnItsWayBringsRecordsWithoutTicks) {
    // Holds back the pull's second query until release(), so the records arrive after everything
    // was ticked and replace the ticked ones. The edit mode itself goes on, as the deletion button
    // still answers.
    service.failNext(kPast, Fault::hang());
    pull();
    app.tapNamed("edit");
    app.tap("全选");
    service.release();
    app.settle();
    EXPECT_FALSE(app.shows("免费"));
    app.tap("删除");
    EXPECT_TRUE(app.shows("没有选择需要删除的课程！"));
    EXPECT_EQ(service.count(kDeletion), 0);
}

TEST_F(PastLessons, ALessonWithoutAStartTimeShowsNoDate) {
    // The record has no start time at all, and two dashes stand where the date would be.
    const auto timeless = Value::record({{"lessonId", 2001}, {"examName", kFirst}, {"score", 40}});
    service.failNext(kPast, Fault::answer(standin::successData({{"list", Value::list({timeless})}})));
    pull();
    EXPECT_TRUE(app.shows("-- 得分40"));
}
