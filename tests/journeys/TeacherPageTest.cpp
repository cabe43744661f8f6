/*
 * Walks through a teacher's page, with its folding header, its introduction and lesson tabs and
 * its follow and share buttons, and through the separate on-demand list in AppointLessonView. The
 * tests tap and drag, then compare the screen with the service's log and with the follows stored
 * on the device. A fault set with failNext waits for the next matching request, so it comes before
 * the gesture that sends it. A hung request stays open until service.release(), which leaves room
 * to change things in between. Guests see screens of their own until they log in.
 */
#include "core/base/ClientDataManager.h"
#include "core/shell/LockScreenManager.h"
#include "core/shell/NavManager.h"
#include "journeys/TeacherJourney.h"
#include "platform/device/ShareKit.h"
#include "teachers/LessonList.h"
#include "teachers/LikeTeacherData.h"
#include "teachers/TeacherRecord.h"
#include "widgets/HeadPicture.h"
#include "widgets/RecycledList.h"

namespace {

using standin::Fault;
using testing::ElementsAre;

constexpr auto kDetail = "/rest/teacher/detail";
// Request 2600 both follows and unfollows; type 1 follows and type 2 unfollows, so the two can be
// counted apart.
const standin::Match kFollow{"2600", "type", 1};

class TeacherPage : public TeacherJourney {
protected:
    void openPage() {
        openTeachersTab();
        app.tap(sample::teacher.name);
    }

    // Twenty copies make the list long enough to scroll. Call it before the page is opened, so
    // that the page's first load brings them.
    void addLiveLessons() { addLessons(service.school().lessons, *service.school().lesson(sample::longLesson), 20); }

    // Too quick for the header to have moved far when the finger lifts.
    void flick(QPointF from, qreal distance) { app.drag(from, from + QPointF(0, distance), 16ms); }

    // Judges by the header's text, not by where the panel stands: the text goes as folding begins
    // and returns when unfolding has ended.
    [[nodiscard]] bool isFolded() const { return !app.shows("人关注"); }
};

TEST_F(TeacherPage, ShowsTheTeacherOnceTheServiceAnswers) {
    // The first load meets the expired session and the next one the drop, so 加载失败 has to be tapped
    // twice before the teacher appears.
    service.failNext(kDetail, Fault::expireSession());
    service.failNext(kDetail, Fault::drop());
    app.startAsGuest();
    app.tap("老师");
    app.tap(sample::teacher.name);
    app.shot("teacher-error");
    app.tap("加载失败");
    app.tap("加载失败");
    for (const auto *text :
         {"12年教龄", "小学 数学 浙江  青禾实验小学", "80101", "杭州市", "2024年09月26日", "善用图形"})
        EXPECT_TRUE(app.shows(text));
    app.shot("teacher-intro");
    app.scrollTo("只有还没找到的方法");
    app.shot("teacher-intro-folded");
}

TEST_F(TeacherPage, ARefusalOrAnEmptyReplyLeavesOnlyTheWayBack) {
    openTeachersTab();
    // A refusal and a success without a result end alike: a toast, and a page with nothing but the
    // way back. The toast has to fade before the next round, or that round could pass on the old
    // one.
    for (const auto &reply : {standin::failure("no"), standin::success()}) {
        service.failNext(kDetail, Fault::answer(reply));
        app.tap(sample::teacher.name);
        EXPECT_TRUE(app.shows("获取老师信息失败!"));
        EXPECT_FALSE(app.shows("简介"));
        app.tapNamed("back");
        letToastsFade();
    }
    EXPECT_EQ(app.screen(), "SearchTeacherView");
}

TEST_F(TeacherPage, FillsInForWhatATeacherLacks) {
    // The record holds nothing but a phaseId, and even that gives no stage name: the stage is
    // among the five "--" counted below.
    service.failNext(kDetail, Fault::answer(standin::success({{"result", Value::record({{"phaseId", 7}})}})));
    openPage();
    // The page shows the name as it comes, and the years' text without a number.
    for (const auto *text : {"年教龄", "老师没有添加标签."})
        EXPECT_TRUE(app.shows(text));
    EXPECT_FALSE(app.shows("新老师"));
    EXPECT_EQ(app.texts().count("--"), 5); // stage, subject, school, city and date
    app.scrollTo("该老师暂无介绍。");
    app.shot("teacher-bare");
    app.tap("直播");
    EXPECT_TRUE(app.shows("还没有开课哦!"));
    app.tap("点播");
    EXPECT_TRUE(app.shows("没有课程上架哦!"));
    app.shot("teacher-no-lessons");
}

TEST_F(TeacherPage, CutsLongTexts) {
    openTeachersTab();
    // Changed after the tab has loaded its list, so the row still carries the old name and the tap
    // below can find it, while the page itself loads the long texts.
    teacher().name = "阿依古丽·买买提艾力·吐尔逊江老师";
    teacher().schoolName = QString("第一师范大学附属实验").repeated(3) + "小学";
    teacher().styles = {"耐心", QString("循循善诱").repeated(10), "幽默"};
    app.tap(sample::teacher.name);
    EXPECT_TRUE(app.shows("12年教龄"));
    // The style of 40 characters is cut to its first six, with three dots after them.
    EXPECT_TRUE(app.shows("循循善诱循循..."));
    app.shot("teacher-long-texts");
}

TEST_F(TeacherPage, AFlickMovesTheHeaderAndOpensNothing) {
    openPage();
    for (const auto *tab : {"直播", "点播"}) {
        app.tap(tab);
        app.shot(tab == QString("直播") ? "teacher-live" : "teacher-on-demand");
        // Dragging up by 150 folds the header and dragging down by 150 unfolds it. Both start on
        // the lesson rows, so the screen checked at the end shows that no lesson was opened.
        flick({540, 800}, -150);
        EXPECT_TRUE(isFolded());
        flick({540, 400}, 150);
        EXPECT_FALSE(isFolded());
        EXPECT_EQ(app.screen(), "TeacherDetailsView");
    }
}

TEST_F(TeacherPage, TheHeaderGoesAsItFoldsComesBackOnceUnfoldedAndIgnoresAFingerThatLeaves) {
    openPage();
    app.tap("直播");
    app.press({540, 1000});
    app.moveTo({540, 850}, 0ms);
    EXPECT_TRUE(isFolded()); // at once, while the panel has only begun to slide
    app.release();
    app.settle();

    app.press({540, 1000});
    // Unfolding works the other way round from folding: the text stays away while the panel
    // slides, and is back after 400 ms although the finger is still down.
    app.moveTo({540, 1150}, 0ms);
    EXPECT_TRUE(isFolded());
    app.advance(400ms);
    EXPECT_FALSE(isFolded());
    app.release();
    app.settle();

    flick({540, 800}, -150);
    ASSERT_TRUE(isFolded());
    app.press({540, 1000});
    app.moveTo({540, 2100}, 0ms); // off the screen, and so off the page, before any move on it
    // This is 200 below where the finger went down, more than the 150 that unfold above. The
    // header stays folded because the page gave the finger up when it left.
    app.moveTo({540, 1200}, 0ms);
    app.release();
    app.settle();
    EXPECT_TRUE(isFolded());
}

TEST_F(TeacherPage, ADragGoesOnAsAScrollAndBackToTopUnfolds) {
    addLiveLessons();
    openPage();
    app.tap("直播");
    // One drag of 1500 units does two things: its first part folds the header and the rest scrolls
    // the list, which takes the first lesson out of view.
    app.drag({540, 1800}, {540, 300}, 2s);
    EXPECT_TRUE(isFolded());
    EXPECT_FALSE(app.shows(sample::freeLesson.name));
    app.shot("teacher-live-folded");

    app.tap("简介");
    // The button belongs to the scrolled lesson list: it goes with the change to 简介 and is there
    // again on return, as the tap below needs.
    EXPECT_FALSE(app.showsNamed("backTop"));
    app.tap("直播");
    app.tapNamed("backTop");
    EXPECT_FALSE(isFolded());
    EXPECT_TRUE(app.shows(sample::freeLesson.name));
    app.scrollTo("分数乘除法"); // the last one
}

// The teacher's head that the page's top brings along reaches the lesson rows only at the end of a scroll.
TEST_F(TeacherPage, LessonRowsTakeTheHeadOnlyAtTheEndOfAScroll) {
    addLiveLessons();
    // Holds the picture back so that the rows are built without it; the release further down then
    // delivers it while they are on show.
    service.failNext("/rest/common/downloadHeadImage", Fault::hang());
    openPage();
    app.tap("直播");
    service.release();
    app.settle();
    const auto rowHeads = [] {
        std::vector<const HeadPicture *> heads;
        for (const auto &node : ViewManager::top()->subtree()) {
            const auto *head = dynamic_cast<const HeadPicture *>(node.get());
            // The parent check leaves out the head at the page's top, and the stage check leaves
            // out heads that are not on show.
            if (head && node->onStage() && dynamic_cast<const LessonList *>(node->parent()))
                heads.push_back(head);
        }
        return heads;
    };
    const auto picture = HeadData::getHeadData(sample::teacher.account);
    // These two guards keep the loops honest: without a picture the last comparison could match
    // null with null, and without rows neither loop would compare anything.
    ASSERT_FALSE(picture.isNull()) << "the page's top has it";
    ASSERT_FALSE(rowHeads().empty());
    for (const auto *head : rowHeads())
        EXPECT_NE(head->image(), picture);

    app.drag({540, 1500}, {540, 1300}, 1s);
    app.settle();
    for (const auto *head : rowHeads())
        EXPECT_EQ(head->image(), picture);
}

TEST_F(TeacherPage, ALessonBookedFromThePageShowsAsJoined) {
    openPage();
    app.tap("直播");
    EXPECT_EQ(app.texts().count("已预约"), 0);
    app.tap(sample::freeLesson.name);
    EXPECT_EQ(app.screen(), "LessonDetailsView");
    app.tap("立即预约");
    letToastsFade();
    app.tapNamed("back");
    // Counted rather than looked for: the label goes from none to one, so the booking marked this
    // lesson's row and no other.
    EXPECT_EQ(app.texts().count("已预约"), 1);
    EXPECT_TRUE(isGrey(sample::freeLesson.name));
    EXPECT_FALSE(isFolded()); // a tap is no drag
    EXPECT_FALSE(NavManager::isShown());
}

TEST_F(TeacherPage, TheLessonItWasOpenedFromLeadsBack) {
    app.logIn(sample::student);
    app.tap(sample::freeLesson.name);
    app.tapNamed("teacher");
    app.tap("直播");
    app.tap(sample::longLesson.name);
    // A lesson not yet open is put on top as a second LessonDetailsView. The tap on freeLesson
    // further down finds its screen already beneath, and closes what lies above instead of adding
    // a third.
    EXPECT_THAT(app.screens(),
                ElementsAre("LessonView", "LessonDetailsView", "TeacherDetailsView", "LessonDetailsView"));
    app.tapNamed("back");
    app.tap(sample::freeLesson.name);
    EXPECT_THAT(app.screens(), ElementsAre("LessonView", "LessonDetailsView"));
    EXPECT_FALSE(NavManager::isShown());
}

TEST_F(TeacherPage, FollowsAndUnfollows) {
    openPage();
    app.tap("关注");
    EXPECT_TRUE(app.shows("关注成功"));
    EXPECT_TRUE(app.showsNamed("followed"));
    EXPECT_TRUE(follows().contains(sample::teacher));
    EXPECT_THAT(ClientDataManager::getLikeTeacherData(), ElementsAre(sample::teacher.account));
    app.shot("teacher-followed");

    app.tap("关注");
    EXPECT_TRUE(app.shows("已取消关注"));
    EXPECT_TRUE(app.showsNamed("notFollowed"));
    EXPECT_FALSE(follows().contains(sample::teacher));
    EXPECT_THAT(ClientDataManager::getLikeTeacherData(), testing::IsEmpty());
}

TEST_F(TeacherPage, OnlyASuccessChangesTheFollow) {
    openPage();
    // The first tap is refused and the second gets no answer; after both, the button still shows
    // the teacher as not followed.
    service.failNext(kFollow, Fault::answer(standin::failure("no")));
    service.failNext(kFollow, Fault::drop());
    app.tap("关注");
    app.tap("关注");
    EXPECT_TRUE(app.shows("网络不好,请重试!"));
    EXPECT_TRUE(app.showsNamed("notFollowed"));

    // The follow counts even though the reply brings no record. The entry stored on the device
    // must still carry the teacher's account and the same number of fans as the service has.
    service.failNext(kFollow, Fault::answer(standin::success())); // without the teacher's record
    const auto fans = QString::number(service.school().fansOf(teacher())) + "人关注";
    ASSERT_TRUE(app.shows(fans));
    app.tap("关注");
    EXPECT_TRUE(LikeTeacherData::CheckLikeTeacherStatus(sample::teacher));
    EXPECT_THAT(ClientDataManager::getLikeTeacherData(), ElementsAre(sample::teacher.account));
    EXPECT_EQ(TeacherRecord(LikeTeacherData::getListData().front()).fanNumber(), service.school().fansOf(teacher()));
}

TEST_F(TeacherPage, ATapActsOnTheFollowsAsTheyAreNow) {
    const standin::Match unfollow{"2600", "type", 2};
    openPage();
    // Another screen follows her meanwhile: the button, not yet redrawn, unfollows.
    LikeTeacherData::AddLikeTeacher(
        Value::record({{"accountId", sample::teacher.id}, {"account", sample::teacher.account}}));
    follows().insert(sample::teacher.id);
    app.tap("关注");
    // The tap goes by the stored follows and not by the button's look: no follow is sent, and one
    // unfollow is.
    EXPECT_EQ(service.count(kFollow), 0);
    EXPECT_EQ(service.count(unfollow), 1);
    EXPECT_FALSE(LikeTeacherData::CheckLikeTeacherStatus(sample::teacher));
    EXPECT_TRUE(app.showsNamed("notFollowed"));
}

TEST_F(TeacherPage, SharesACardWhoseAddressIsEncoded) {
    app.useDevice(Device::Profile::Android, {540, 960});
    // Unencoded, this account would end at its "&" and add a second role to the query. Encoded,
    // "&" becomes %26, "=" becomes %3D and the space %20, so the whole account stays one value.
    teacher().account = "a&role=1 b";
    // With the introduction empty, the card's second line falls back to the same text the page
    // shows for a teacher without one.
    teacher().introduction.clear();
    openPage();
    app.tap("分享");
    const auto &card = ShareKit::lastContent();
    EXPECT_EQ(card.title, "王晓燕 | 12年教龄\n该老师暂无介绍。\n发现了一个好玩的应用，一起加入吧！");
    EXPECT_EQ(card.imageUrl.section('?', 1), "account=a%26role%3D1%20b&role=0&sex=1");
}

TEST_F(TeacherPage, AGuestsPageStaysFoldedAndOpensGuestLessons) {
    addLiveLessons();
    app.startAsGuest();
    app.tap("老师");
    app.tap(sample::teacher.name);
    app.tap("直播");
    app.drag({540, 1800}, {540, 300}, 2s);
    app.tapNamed("backTop");
    // Unlike on a student's page, going back to the top does not unfold the header for a guest.
    EXPECT_TRUE(isFolded());

    app.tap(sample::freeLesson.name);
    EXPECT_EQ(app.screen(), "NoLoginLessonDetailsView");
    app.tapNamed("back");
    app.tap("点播");
    app.tap(sample::freeDemand.name);
    EXPECT_EQ(app.screen(), "NoLoginDemandDetailView");
    app.tapNamed("back");
    app.tapNamed("back");
    EXPECT_TRUE(NavManager::isShown());
}

TEST_F(TeacherPage, AGuestWhoFollowsLogsInAndComesBack) {
    app.startAsGuest();
    app.tap("老师");
    app.tap(sample::teacher.name);
    app.tap("关注");
    // Declining the login leaves the guest on the guest's page, and the follow can be tapped
    // again.
    app.tap("取消");
    EXPECT_EQ(app.screen(), "NoLoginTeacherDetailsView");

    app.tap("关注");
    logInByForm(sample::student.account, sample::student.password);
    EXPECT_THAT(app.screens(), ElementsAre("SearchTeacherView", "TeacherDetailsView"));
    // The page is loaded anew for the student, so its request now carries the student's id.
    EXPECT_EQ(service.lastBody(kDetail)["studentAccountId"], sample::student.id);
    EXPECT_TRUE(app.showsNamed("notFollowed"));
    // The tap that led to the login is not made up for: the student has to tap 关注 again.
    EXPECT_EQ(service.count(kFollow), 0);

    app.tapNamed("back");
    EXPECT_TRUE(NavManager::isShown());
    EXPECT_EQ(service.count({"1003", "searchType", 0}), 1); // the guest's list serves on
}

TEST_F(TeacherPage, AGuestComesFromALessonAndGoesOnAsAStudent) {
    app.startAsGuest();
    app.tap(sample::freeLesson.name);
    app.tapNamed("teacher");
    app.tap("直播");
    app.tap(sample::freeLesson.name); // the one beneath
    EXPECT_THAT(app.screens(), ElementsAre("NoLoginLessonView", "NoLoginLessonDetailsView"));

    app.tapNamed("teacher");
    app.tap("关注");
    logInByForm(sample::student.account, sample::student.password);
    // The login does not bring back the guest's lesson screens: the page now stands on the
    // teachers tab, so that is where back leads.
    EXPECT_THAT(app.screens(), ElementsAre("SearchTeacherView", "TeacherDetailsView"));
    app.tapNamed("back");
    EXPECT_TRUE(NavManager::isShown()); // under the teachers tab, although the lesson had hidden it
}

// A refresh forgets the lessons as it goes out: whether it fails or is refused, the rows stay, and the next page
// starts from the first lesson and takes their place.
TEST_F(TeacherPage, TheOnDemandListPagesAndStartsOverAfterAFailedOrRefusedRefresh) {
    constexpr auto kLessons = "/rest/lesson/list";
    auto &school = service.school();
    addLessons(school.demandLessons, *school.demandLesson(sample::freeDemand), 27); // 31 with her own
    app.logIn(sample::student);
    // Drags up until another list request has gone out, and returns the index it starts from.
    // After 20 drags without one it gives up and returns the index of the last request sent.
    const auto dragToTheNextPage = [&] {
        const int sent = service.count(kLessons);
        for (int drags = 0; drags < 20 && service.count(kLessons) == sent; ++drags)
            app.drag({540, 1700}, {540, 300});
        return service.lastBody(kLessons)["startIndex"];
    };
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        app.push("AppointLessonView", Value::record({{"account", sample::teacher.account}}));
        if (!refused)
            app.shot("teacher-on-demand-list");
        service.clearLog();
        service.failNext(kLessons, refused ? Fault::answer(standin::failure("no")) : Fault::drop());
        // This list needs a pull far longer than the other one; 1740 units are enough.
        app.drag({540, 160}, {540, 1900});
        // Only the dropped request raises an alert. Its 确定 just closes it and sends nothing, as
        // the count of 1 below shows.
        if (!refused)
            app.tap("确定");
        EXPECT_EQ(service.count(kLessons), 1);
        EXPECT_EQ(dragToTheNextPage(), 0);
        EXPECT_EQ(dragToTheNextPage(), 30) << "the first page has taken the rows' place, not been added to them";
        // With 31 lessons and 30 to a page, the requests start at 0, 30 and 31. The last one asks
        // beyond the end, since the list does not know that it has come to it.
        EXPECT_EQ(dragToTheNextPage(), 31);

        app.tapAt({540, 900});
        EXPECT_EQ(app.screen(), "DemandDetailView");
        app.tapNamed("back");
        app.tapNamed("back");
    }
}

TEST_F(TeacherPage, AnEmptyOnDemandListCanBePulled) {
    app.logIn(sample::student);
    app.push("AppointLessonView", Value::record({{"account", sample::newTeacher.account}}));
    EXPECT_TRUE(app.shows("这位老师还没有点播课程"));
    // Moved after the empty list has loaded, so the lesson can appear only through a refresh that
    // really went out.
    service.school().demandLesson(sample::freeDemand)->teacherId = sample::newTeacher;
    pullToRefresh(); // not far enough for this list
    EXPECT_FALSE(app.shows(sample::freeDemand.name));

    // However far it is pulled, the indicator says the same, and no strip comes while the request runs.
    app.press({540, 160});
    app.moveTo({540, 1900});
    EXPECT_TRUE(app.shows("下拉刷新"));
    EXPECT_FALSE(app.shows("释放刷新"));
    app.shot("teacher-on-demand-pulled");
    // Keeps the refresh running, so that the check for the strip is made while the request is
    // still open.
    service.failNext("/rest/lesson/list", Fault::hang());
    app.release();
    app.settle();
    EXPECT_FALSE(app.shows("正在刷新..."));
    service.release();
    app.settle();
    EXPECT_TRUE(app.shows(sample::freeDemand.name));
}

TEST_F(TeacherPage, TheOnDemandListTakesTheFirstReplyOfARefreshAndAPageAskedForAtOneRest) {
    constexpr auto kLessons = "/rest/lesson/list";
    auto &school = service.school();
    addLessons(school.demandLessons, *school.demandLesson(sample::freeDemand), 27);
    app.logIn(sample::student);
    app.push("AppointLessonView", Value::record({{"account", sample::teacher.account}}));
    Ref<RecycledList> list;
    for (const auto &node : ViewManager::top()->subtree()) {
        if (const auto found = std::dynamic_pointer_cast<RecycledList>(node))
            list = found;
    }
    // The list is needed itself, not just its texts: the test sends its event by hand and reads
    // its count.
    ASSERT_TRUE(list);
    const int lessons = list->count();
    service.clearLog();

    service.failNext(kLessons, Fault::hang());
    app.drag({540, 160}, {540, 1900});
    // The refresh is still hanging, so this second request is the first to be answered, and its
    // reply fills the list.
    list->dispatch(RecycledList::NEXT_PAGE); // as the same rest would
    app.settle();
    ASSERT_EQ(service.count(kLessons), 2);
    for (const auto &request : service.requests(kLessons))
        EXPECT_EQ(request.body()["startIndex"], 0) << "the refresh has forgotten the lessons that had come";
    EXPECT_EQ(list->count(), lessons);

    // Takes the 27 copies off the end again, so the late reply would bring just the teacher's own
    // 4 lessons. An unchanged count therefore shows that the reply was ignored.
    school.demandLessons.resize(school.demandLessons.size() - 27);
    service.release();
    app.settle();
    EXPECT_EQ(list->count(), lessons) << "the later reply is not used";
}

// Closing the list stops it listening, but its request runs on: input stays locked until the reply has come.
TEST_F(TeacherPage, TheOnDemandListClosedDuringARequestLeavesItToEnd) {
    app.logIn(sample::student);
    app.push("AppointLessonView", Value::record({{"account", sample::teacher.account}}));
    // Noted before the list is closed, to check at the end that the late reply has not changed the
    // screen.
    const auto below = app.screens().first();
    service.failNext("/rest/lesson/list", Fault::hang());
    app.drag({540, 160}, {540, 1900});
    // Removed at once and by hand, because input is locked while the request runs and a tap on
    // back would not get through.
    ViewManager::removeView(ViewManager::top(), ViewManager::Exit::AtOnce);
    app.settle();
    EXPECT_TRUE(LockScreenManager::isLocked());
    service.release();
    app.settle();
    EXPECT_FALSE(LockScreenManager::isLocked());
    EXPECT_EQ(app.screen(), below);
}

} // namespace
