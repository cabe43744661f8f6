/*
 * Drives the timetable tab through simulated touches while a scripted service answers behind the
 * app. A test starts the app as a guest or logs a student in, acts with taps, drags and clock
 * shifts, and reads the outcome from the texts on screen and from the requests the service
 * counted. Those counts tell a cached list from a fetched one. Faults and changes to the school's
 * lessons have to be set up before the request that is meant to meet them.
 */
#include "core/base/ClearCache.h"
#include "core/base/qorin.h"
#include "core/session/MyOrderedLessonData.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "exams/ClassData.h"
#include "exams/LiveClass.h"
#include "lessons/FastLessonList.h"
#include "lessons/LessonRecord.h"
#include "lessons/OrderLessonListData.h"
#include "support/Journey.h"
#include "support/Lists.h"
#include "support/ProbeView.h"
#include "widgets/StarBox.h"

using namespace standin;
using testing::ElementsAre;

namespace {

// Counting, reading and failing requests all go through this one match, so a request made to fail
// is of the same kind that the counts see.
const Match kTimetable{"1003", "searchType", 2};

class TimetableJourney : public Journey {
protected:
    // The names of the lessons on screen, from the top.
    [[nodiscard]] QStringList shownLessons() {
        // Keeps a lesson where its whole name equals a text on screen, so a name cut with dots is
        // left out and texts that name no lesson never get in.
        QStringList names;
        for (const auto &lesson : service.school().lessons) {
            if (app.texts().contains(lesson.name))
                names << lesson.name;
        }
        // The school's order need not be that of the rows, so the names are put in order of their
        // height. Callers that take first(n) need at least n names here, as QList::first requires.
        std::ranges::sort(names, {}, [this](const QString &name) { return app.positionOf(name).y(); });
        return names;
    }

    // Tests that have scrolled far go back to the top before this, so that the drag pulls the list
    // down instead of scrolling it.
    void pull() { app.drag({540, 700}, {540, 1400}); }
    // The finger travels 1300 units in 150 ms, so it leaves the list at speed.
    void fling() { app.drag({540, 1600}, {540, 300}, 150ms); }
    void reopenTab() { app.swapTo("LessonView"); }
};

// One long journey in which each step starts from the state that the last one left, so steps can't
// be moved freely. Stage tab, filter and search work on the rows already held; the first load and
// the pull ask the service.
TEST_F(TimetableJourney, GuestScrollsFiltersSearchesAndRefreshes) {
    app.startAsGuest();
    app.shot("lessons-guest");
    EXPECT_THAT(shownLessons().first(3), ElementsAre("一般现在时", "分数应用题精讲", "分数的加减法"));
    EXPECT_FALSE(app.shows("已预约"));
    EXPECT_FALSE(app.showsNamed("backTop"));

    app.scrollTo("分数乘除法");
    app.drag({540, 1200}, {540, 700});
    app.shot("lessons-end");
    app.tap("分数乘除法"); // the back-to-top button may stand over its price
    EXPECT_EQ(app.screen(), "NoLoginLessonDetailsView");
    app.tapNamed("back");
    app.tapNamed("backTop");
    app.tap("高中");
    EXPECT_THAT(shownLessons().first(2), ElementsAre("唐诗宋词鉴赏", "高考数学冲刺：导数"));

    app.tap("筛选");
    EXPECT_FALSE(NavManager::isShown());
    app.tap("初中");
    // The index comes to 7, so the school needs at least eight grades.
    app.tap(service.school().grades[21 - 14].name);
    app.tap("数学");
    app.shot("lessons-filter");
    app.tap("确定");
    EXPECT_TRUE(NavManager::isShown());
    EXPECT_THAT(shownLessons(), ElementsAre("勾股定理及其应用"));

    pull(); // drops the grade and the subject, and keeps the stage
    // The rows beside 勾股定理及其应用 would not pass the grade and subject chosen before, which shows
    // that the pull dropped both.
    EXPECT_THAT(shownLessons().first(3), ElementsAre("一般现在时", "勾股定理及其应用", "杠杆与滑轮"));

    app.tapNamed("search");
    app.type("李老师");
    app.shot("lessons-search");
    app.key(Qt::Key_Return);
    // Neither name holds the words typed, so the search has to look at the teacher too.
    EXPECT_THAT(shownLessons(), ElementsAre("勾股定理及其应用", "一元二次方程"));

    // One request for the start and one for the pull. It is an ASSERT because the loop below would
    // pass on an empty list without checking a thing.
    ASSERT_EQ(service.count(kTimetable), 2);
    for (const auto &request : service.requests(kTimetable)) {
        // A guest is told by the account -1, while the token and the student's id are left out
        // altogether rather than sent empty.
        EXPECT_EQ(request.body()["accountID"], -1);
        EXPECT_FALSE(request.has("token"));
        EXPECT_FALSE(request.has("studentID"));
    }
}

// The first visit leaves by the back button, so its choices must not reach the list. The second
// picks a stage after grade and subject: that drops both, and the subject section goes away with
// the grade it hung on.
TEST_F(TimetableJourney, FilterForgetsLowerChoicesAndBackChangesNothing) {
    app.startAsGuest();
    app.tap("筛选");
    app.tap(service.school().grades[0].name);
    app.tap("语文");
    app.shot("lessons-filter-all");
    app.tapNamed("back");
    EXPECT_TRUE(app.shows("一般现在时"));
    EXPECT_TRUE(NavManager::isShown());

    app.tap("筛选");
    app.tap(service.school().grades[0].name);
    app.tap("语文");
    app.tap("高中");
    EXPECT_FALSE(app.shows("学科"));
    app.tap("确定");
    EXPECT_THAT(shownLessons().first(2), ElementsAre("唐诗宋词鉴赏", "高考数学冲刺：导数"));
}

TEST_F(TimetableJourney, FilterSectionsStandOneUnderAnother) {
    app.useDevice(Device::Profile::Android, {1080, 1920}); // where nothing is counter-scaled
    app.startAsGuest();
    app.tap("筛选");
    app.tap("初中");
    const auto grade = service.school().grades[21 - 14].name;
    app.tap(grade);
    // positionOf gives a text's middle and the first label's top lies at 150 + 50, so what remains
    // is half the label's height. With a middle at 225 that is 25, and the two distances below
    // come to 40 + 100 + 50 + 25 = 215 and 40 + 50 + 50 + 25 = 165.
    const auto halfLabel = app.positionOf("学段").y() - (150 + 50);
    const auto halfChip = 40;
    // The stage section ends 100 below its chips, the grade section 50, and each label is 50 into its section.
    EXPECT_NEAR(app.positionOf("年级").y() - app.positionOf("初中").y(), halfChip + 100 + 50 + halfLabel, 0.5);
    EXPECT_NEAR(app.positionOf("学科").y() - app.positionOf(grade).y(), halfChip + 50 + 50 + halfLabel, 0.5);
    // Two chips that are chosen and one that is not: choosing must not change the size of the
    // text.
    for (const auto &chip : {QString("初中"), grade, QString("数学")})
        EXPECT_EQ(formatOfText(chip)->size, StyleConfig::F2) << chip.toStdString();
}

TEST_F(TimetableJourney, NothingFoundSaysWhetherTheSearchOrTheFilterIsToBlame) {
    // Done before the start, so the one list fetched has nothing for the stage 高中, while the other
    // stages keep their lessons.
    std::erase_if(service.school().lessons, [](const Lesson &lesson) { return lesson.gradeId >= 23; });
    app.startAsGuest();
    app.tapNamed("search");
    app.key(Qt::Key_Return);
    app.type("量子力学"); // the empty search has left the bar open
    app.tapAt({540, 1000});
    EXPECT_TRUE(app.shows("没有符合搜索条件的课程哦!"));
    app.advance(4s);
    app.shot("lessons-empty");
    // The message follows what was done last, a search or a stage tab. The tab also drops the
    // words searched for, or 全部 could not bring back a lesson that 量子力学 does not match.
    app.tap("高中");
    EXPECT_TRUE(app.shows("没有符合筛选条件的课程哦!"));
    app.tap("全部");
    EXPECT_TRUE(app.shows("分数的加减法"));
}

// The picture and the message share the room below 460 units of the list, two units above where the rows begin.
TEST_F(TimetableJourney, TheEmptyStateStandsInTheRoomBelowTheStageTabs) {
    service.school().lessons.clear();
    app.useDevice(Device::Profile::Android, {1080, 1920}); // where nothing is counter-scaled
    app.startAsGuest();
    // The room is 1150, so pictureTop is 610 + 392.5 = 1002.5 and the label's middle is expected
    // at 1367.5. The label's height needs no term: in a centred pair, a height h lifts the top by
    // h / 2 and puts the label's middle h / 2 further below the gap.
    const qreal room = 1920 - 150 - 160 - 460, picture = 340, gap = 25;
    // Centred in the room, so that the label's middle lies half its room below the picture's top.
    const qreal pictureTop = 150 + 460 + (room - picture - gap) / 2;
    EXPECT_NEAR(app.positionOf("没有符合搜索条件的课程哦!").y(), pictureTop + picture + gap, 0.25);
}

// The area that closes the search bar ends ten units above the screen's bottom, where the tab bar takes taps again.
TEST_F(TimetableJourney, TheSearchClosesAtATapAboveTheTabBarsLastTenUnits) {
    app.startAsGuest();
    const auto meTab = app.positionOf("我的").x();
    app.tapNamed("search");
    // 15 units above the bottom of 1920, so the tap closes the search and the screen stays, though
    // it lies over the other tab. The tap at 1915 is 5 above the bottom and reaches that tab.
    app.tapAt({meTab, 1905});
    EXPECT_EQ(app.screen(), "NoLoginLessonView");
    EXPECT_FALSE(app.shows("搜索"));
    app.tapNamed("search");
    app.tapAt({meTab, 1915});
    EXPECT_EQ(app.screen(), "NoLoginInfoView");
}

// A search edit narrows the rows where the list stands; only a filter result takes it to the top.
TEST_F(TimetableJourney, ASearchKeepsThePlaceOfTheList) {
    app.startAsGuest();
    app.drag({540, 1500}, {540, 1000});
    const auto place = listOnShow().position();
    // At position 0 the last check would hold even if the search had thrown the list back to its
    // top.
    ASSERT_GT(place, 0);
    app.tapNamed("search");
    // Words that match all rows keep the list at its full length. A shorter list might not reach
    // as far as the old position, and would have to move for that reason alone.
    app.type("老师"); // every teacher's lessons
    EXPECT_EQ(listOnShow().position(), place);
}

TEST_F(TimetableJourney, FlingOpensNothingAndAFailedRefreshShowsUntilTheNextPress) {
    app.logIn(sample::student);
    // The finger lifts over the rows, and a lift that ends a fling must not count as a tap on one
    // of them.
    fling();
    EXPECT_EQ(app.screen(), "LessonView");
    app.tapNamed("backTop");

    service.failNext(kTimetable, Fault::drop());
    pull();
    EXPECT_TRUE(app.shows("刷新失败，网络不可用！"));
    // A lost reply leaves the old rows in place, unlike the refusal with a message further down,
    // which takes them away.
    EXPECT_TRUE(app.shows("分数的加减法"));
    app.shot("lessons-refresh-failed");
    app.drag({540, 1200}, {540, 1180});
    EXPECT_FALSE(app.shows("刷新失败"));
}

// Two requests overlap here: the refresh, and a later one set off by tapping a lesson that has
// ended. The refresh fails first, and its failure must not make the app ignore the reply to the
// other.
TEST_F(TimetableJourney, ARefreshThatFailsLosesNoReplyOfALaterRequest) {
    app.startAsGuest();
    const auto first = std::ranges::find(service.school().lessons, "一般现在时", &Lesson::name);
    // The fault covers two requests, the refresh and the one after it, and both wait until
    // release().
    service.failNext(kTimetable, Fault::hang(), 2);
    pull();
    app.advance(2s);
    // Moves the time of day to one minute past the end of this lesson, whatever the time was, so
    // that the tap on it finds it over.
    Clock::shiftWall(Duration(qint64(first->end - Clock::wallMs())) + 1min);
    service.school().lesson(sample::freeLesson)->name = "分数加减法";
    app.tap("一般现在时"); // a press puts the strip away, and the refresh goes on
    app.tap("一般现在时"); // ended: the timetable is asked for again
    // The refresh is now about 5.5 s old and the later request about 3.5 s, so the first has timed
    // out while the second still waits. A change to the timeout or to these waits has to keep that
    // so.
    app.advance(3500ms);   // by when the refresh has failed
    ASSERT_EQ(service.count(kTimetable), 3);
    service.release();
    app.settle();
    EXPECT_TRUE(app.shows("分数加减法"));
}

TEST_F(TimetableJourney, RowOpensTheDetailAndShowsABookingMadeThere) {
    app.logIn(sample::freshStudent);
    // A probe stands in for the detail page, so the test itself does what a detail would do to the
    // record.
    ProbeView::registerAs({"LessonDetailsView"});
    app.tap(sample::freeLesson.name);
    ASSERT_EQ(app.screen(), "LessonDetailsView");
    EXPECT_FALSE(NavManager::isShown());
    const LessonRecord lesson(ViewManager::top()->param());
    EXPECT_EQ(lesson.lessonId(), sample::freeLesson.id);
    EXPECT_EQ(lesson.showType(), "SHOW_APPOINTFRIST");
    EXPECT_TRUE(lesson.isRead());

    MyOrderedLessonData::AddLesson(sample::freeLesson);
    // Has to follow AddLesson, since it is the booking made there that update() brings into the
    // record.
    lesson.update();
    EXPECT_TRUE(lesson.hasOrderd());
    MyOrderedLessonData::AddLesson(sample::paidLesson); // unreported, as by a detail that a guest had opened
    ViewManager::removeView(ViewManager::top());
    app.settle();
    // One mark comes from the record that was updated, the other from the booking that nobody
    // reported, so the list has to look at the bookings again when it returns.
    EXPECT_EQ(app.texts().count("已预约"), 2);
    EXPECT_TRUE(NavManager::isShown());
}

TEST_F(TimetableJourney, RebuildFarDownTheListLeavesNoBlank) {
    app.startAsGuest();
    app.scrollTo("分数乘除法");
    Clock::shiftWall(Duration(qint64(service.school().lesson(1040)->end - Clock::wallMs())) + 1min);
    // Lessons below 1040 get 30 more days and outlast the shifted clock. 1040 itself is not moved,
    // so it has been over for a minute when the tap comes. The shift above has to be worked out
    // first, from the ends as they were.
    for (auto &lesson : service.school().lessons)
        lesson.end += lesson.id < 1040 ? 30 * kDay : 0;
    app.tap("分数乘除法");
    EXPECT_TRUE(app.shows("课程已结束!"));
    EXPECT_EQ(app.screen(), "NoLoginLessonView");
    // The rows at the old place are gone, so the list has to come back to its new end instead of
    // showing the empty space below it.
    EXPECT_EQ(shownLessons().last(), "化学平衡");
    EXPECT_GE(shownLessons().size(), 5); // what fits above the room that the list leaves at its end

    app.tapNamed("search");
    app.type("的");
    EXPECT_GE(shownLessons().size(), 4);
}

TEST_F(TimetableJourney, LongNameIsCutToItsLineOnceForTheRecord) {
    const QString name = "分数的加减法：通分、约分与带分数的混合运算综合练习";
    service.school().lesson(sample::freeLesson)->name = name;
    app.startAsGuest();
    // The cut is not known beforehand, so the text is found by its first six characters. Without a
    // match value(0) is an empty string, which the next line catches.
    const auto shown = app.texts().filter(name.left(6)).value(0);
    ASSERT_TRUE(shown.endsWith("...")) << shown.toStdString();
    EXPECT_TRUE(name.startsWith(shown.chopped(3)));
    // Counts the three dots too, so at least ten characters of the name are left.
    EXPECT_GT(shown.size(), 12);
    EXPECT_TRUE(app.shows("一般现在时"));
    app.shot("lessons-long-name");

    const auto &timetable = *OrderLessonListData::getData();
    const auto record = *std::ranges::find(timetable, sample::freeLesson.id,
                                           [](const Value &lesson) { return LessonRecord(lesson).lessonId(); });
    EXPECT_EQ(record["short"], shown);
    EXPECT_EQ(timetable.front()["short"], "一般现在时");
    for (size_t index = 1; index < timetable.size(); ++index)
        EXPECT_EQ(timetable[index]["y"].toNumber() - timetable[index - 1]["y"].toNumber(), 250) << index;

    // The record shares its data with the cached timetable, so a cut written here is what the
    // rebuilt row reads. It is shorter than the real one, and a row that measured the name afresh
    // would show the real one.
    record.set("short", "分数的加减法...");
    app.tap("小学"); // the rows are built again, and take the cut that the record keeps
    EXPECT_TRUE(app.shows("分数的加减法..."));
    EXPECT_FALSE(app.shows(shown));
}

TEST_F(TimetableJourney, IsCachedUntilAClassEndsOrTheServiceWithdrawsEverything) {
    app.logIn(sample::student);
    app.shot("lessons-live");
    reopenTab();
    EXPECT_TRUE(app.shows("分数的加减法"));
    EXPECT_EQ(service.count(kTimetable), 1);

    LiveClass::forgetTimetable();
    reopenTab();
    EXPECT_EQ(service.count(kTimetable), 2);

    // An empty list is a valid answer and has to replace the cached one, or reopening the tab
    // would bring the old lessons back.
    service.school().lessons.clear();
    pull();
    reopenTab();
    EXPECT_TRUE(app.shows("没有符合搜索条件的课程哦!"));
}

// The tab comes in empty under its header, and builds its pages once it is in.
TEST_F(TimetableJourney, ThePagesAreBuiltOnceTheTabIsIn) {
    app.logIn(sample::student);
    app.swapTo("InfoView");
    // Swaps the view directly and moves the clock by 100 ms, to look at the tab while it is still
    // coming in.
    ViewManager::SwapView("LessonView");
    Clock::advance(100ms);
    EXPECT_TRUE(app.shows("筛选"));
    EXPECT_FALSE(app.texts().contains("分数的加减法"));
    EXPECT_FALSE(app.texts().contains("全部"));
    app.settle();
    EXPECT_TRUE(app.shows("分数的加减法"));
    EXPECT_EQ(service.count(kTimetable), 1); // the cached timetable
}

TEST_F(TimetableJourney, ACachedTimetableIsShownAsAfterAStageTab) {
    for (auto &lesson : service.school().lessons)
        lesson.gradeId = 30; // no stage lists it
    app.logIn(sample::student);
    EXPECT_TRUE(app.shows("没有符合搜索条件的课程哦!"));
    // The list is as empty as before but now comes from the cache, which is shown as a stage tab
    // shows it, so the message names the filter.
    reopenTab();
    EXPECT_EQ(service.count(kTimetable), 1);
    EXPECT_TRUE(app.shows("没有符合筛选条件的课程哦!"));
}

TEST_F(TimetableJourney, FailureIsRetriedAndARefusalKeepsTheCache) {
    service.failNext(kTimetable, Fault::refuse());
    app.startAsGuest();
    app.tap("确定");
    EXPECT_TRUE(app.shows("分数的加减法"));

    service.failNext(kTimetable, Fault::answer(failure("课程表维护中")));
    pull();
    EXPECT_TRUE(app.shows("课程表维护中"));
    EXPECT_FALSE(app.shows("分数的加减法"));
    // Gives the first message time to go, as it would otherwise still be among the children of
    // PopSp that are counted below.
    app.advance(3s);
    service.failNext(kTimetable, Fault::answer(Value::record()));
    pull();
    EXPECT_FALSE(app.shows("网络连接失败"));  // a refusal without a message is not the network's doing
    EXPECT_EQ(qorin::PopSp->childCount(), 0); // nor is it an empty toast

    EXPECT_TRUE(OrderLessonListData::getData());
    ClearCache::clear();
    EXPECT_FALSE(OrderLessonListData::getData());
}

TEST_F(TimetableJourney, OpeningTheTabLeavesTheLiveClass) {
    app.logIn(sample::student);
    // With no such request before, the body read below can only come from reopening the tab.
    EXPECT_EQ(service.count("1050"), 0);
    ClassData::SetData(ClassRecord(Value::list({"", 0, 0, 0, sample::currentClass.id})));
    Device::setKeepAwake(true);
    reopenTab();
    EXPECT_EQ(service.lastBody("1050")["lessonId"], sample::currentClass.id);
    EXPECT_FALSE(ClassData::Data);
    EXPECT_FALSE(Device::isKeptAwake());
}

} // namespace

// On the design's own screen, where nothing is counter-scaled.
TEST_F(TimetableJourney, ARowsNameStandsNearItsTopAndItsStarsAndStatusInItsMiddle) {
    app.useDevice(Device::Profile::Android, {1080, 1920});
    app.startAsGuest();
    // Maps a node's bounds to the screen and back into the coordinates of ViewSp, so that the
    // distances below are in design units.
    const auto place = [](const Node &node) {
        return qorin::ViewSp->globalTransform().inverted().mapRect(node.globalTransform().mapRect(node.localBounds()));
    };
    const LessonRecord first(OrderLessonListData::getData()->front());
    const Node *name = nullptr;
    for (const auto &node : ViewManager::top()->subtree()) {
        if (const auto *label = dynamic_cast<const TextField *>(node.get()); label && label->text() == "一般现在时")
            name = label;
    }
    ASSERT_TRUE(name);
    // Climbs from the label to the FastLessonList around it, from whose top the offsets count. The
    // walk ends with null if there is none.
    const Node *row = name->parent();
    while (row && !dynamic_cast<const FastLessonList *>(row))
        row = row->parent();
    ASSERT_TRUE(row);
    const auto top = place(*row).top();
    EXPECT_NEAR(place(*name).top() - top, 42, 0.01);
    const auto status = Timetable::statusOf(first).text;
    // The checks stand inside a condition, so the count proves that both the stars and the status
    // were found. Their middle, 125, is half of the 250 from one row to the next.
    int middles = 0;
    for (const auto &node : const_cast<Node *>(row)->subtree()) {
        const auto *label = dynamic_cast<const TextField *>(node.get());
        if (dynamic_cast<const StarBox *>(node.get()) || (label && label->text() == status)) {
            ++middles;
            EXPECT_NEAR(place(*node).center().y() - top, 125, 0.01);
        }
    }
    EXPECT_EQ(middles, 2);
}
