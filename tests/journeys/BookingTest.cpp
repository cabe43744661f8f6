/*
 * Drives booking, cancelling, swapping and rating from the lesson detail, against a test service
 * that keeps the seats. Each test opens a detail, taps through its buttons and sheets, and
 * compares three things: the texts on show, the requests sent, as steps(), and the seats held, as
 * holds(). A fault has to be set before the tap whose request it should hit. Client-side notes of
 * booked lessons are checked on their own, since they can differ from the service's seats after a
 * failed or lost reply.
 */
#include "core/base/ClientDataManager.h"
#include "core/shell/AlertManager.h"
#include "core/shell/LockScreenManager.h"
#include "lessons/MyAppointData.h"
#include "support/BookingJourney.h"
#include "support/ProbeView.h"

using standin::Fault;
using standin::kMinute;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Booking = BookingJourney;

TEST_F(Booking, GuestLogsInBooksAndFindsTheRowMarked) {
    app.startAsGuest();
    open(sample::freeLesson);
    EXPECT_EQ(service.lastBody("/get_paper_info")["account"], -1);
    EXPECT_EQ(service.lastBody("/get_mobile_flash")["token"], sample::guestToken);
    EXPECT_FALSE(app.shows("分享"));
    app.shot("lesson-guest");
    app.tapNamed("teacher");
    EXPECT_EQ(app.screen(), "NoLoginTeacherDetailsView");
    app.tapNamed("back");

    app.tap("立即预约");
    logInByForm(sample::freshStudent.account, sample::freshStudent.password);
    EXPECT_THAT(app.screens(), ElementsAre("LessonView", "LessonDetailsView"));
    letToastsFade();
    // One empty record makes the data non-empty, so the check at the end shows that the booking
    // cleared it, which makes the booked list fetch again.
    MyAppointData::dataList = {Value::record()};
    app.tap("立即预约");
    EXPECT_TRUE(app.shows("预约成功!"));
    app.shot("lesson-booked");
    // The button was tapped twice but one booking went out: the guest's tap led to the login form
    // and was not repeated after the login.
    EXPECT_THAT(steps(), ElementsAre("book"));
    EXPECT_TRUE(holds(sample::freeLesson));
    EXPECT_THAT(MyAppointData::dataList, IsEmpty());

    app.tapNamed("back");
    EXPECT_EQ(app.texts().count("已预约"), 1);
    EXPECT_TRUE(NavManager::isShown());
}

TEST_F(Booking, CancelFreesTheSeatAndFailuresChangeNothing) {
    // The extra 0.01 hour is 36 s of slack. With exactly 3 hours, the time spent before the sheet
    // opens would bring the text down to 2 hours.
    moveLesson(sample::freeLesson, Clock::wallMs() + standin::kDay + 3.01 * standin::kHour);
    app.logIn(sample::student);
    open(sample::freeLesson);
    service.failNext(kBook, sayNothing());
    app.tap("立即预约");
    EXPECT_FALSE(app.shows(kRefused));
    // The failed booking leaves no seat and the button unchanged, so the same tap can be made
    // again and then succeeds.
    EXPECT_FALSE(holds(sample::freeLesson));
    app.tap("立即预约");
    EXPECT_THAT(ClientDataManager::getOrderLessonData(), ElementsAre(sample::freeLesson.id));
    letToastsFade();

    app.tap("已预约");
    EXPECT_TRUE(app.shows("距离课程开始还剩:1天3小时"));
    app.shot("lesson-cancel-sheet");
    for (const auto &fault : {Fault::drop(), sayNothing()}) {
        service.failNext(kCancel, fault);
        app.tap("取消预约");
        // Just a fault that raises the network alert needs this tap; the sheet has to be there
        // afterwards in both cases.
        if (app.shows(kNetworkAlert))
            app.tap("确定");
        EXPECT_TRUE(app.shows("取消预约")) << "the sheet stays";
        // The filter finds every text that contains the word. A single hit is the sheet's own
        // button, so no message about a cancellation is on show.
        EXPECT_EQ(app.texts().filter("取消").size(), 1);
        EXPECT_TRUE(holds(sample::freeLesson));
    }
    // The steps count requests sent, whether or not they succeeded: one failed and one good
    // booking, then two failed cancellations.
    EXPECT_THAT(steps(), ElementsAre("book", "book", "cancel", "cancel"));

    app.tap("取消预约");
    EXPECT_TRUE(app.shows("取消成功!"));
    EXPECT_TRUE(app.shows("立即预约"));
    EXPECT_FALSE(holds(sample::freeLesson));
    EXPECT_THAT(ClientDataManager::getOrderLessonData(), IsEmpty());
}

TEST_F(Booking, FromTheOwnListAPaidSeatWaitsAndACancelClosesTheDetail) {
    app.logIn(sample::student);
    // The callback is registered with this object's address, so it is declared first and outlives
    // the records made below.
    Owner opener;
    const LessonRecord::Opening opening{.showType = LessonRecord::SHOW_APPOINTLIST,
                                        .update = {&opener, [] { ViewManager::SwapView("InfoView"); }}};
    push(recordFor(sample::bookedPaidLesson, opening));
    // A paid seat has this button in place of the one that leads to cancelling. The steps at the
    // end hold one cancel, for the other lesson, so this tap sent none.
    app.tap("等待上课");
    app.shot("lesson-waiting");
    app.tapNamed("back");
    EXPECT_EQ(app.screen(), "LessonView");

    // Kept in a variable because its cancelSign() is read after the detail has closed.
    const auto record = recordFor(sample::bookedLesson, opening);
    push(record);
    app.tap("已预约");
    app.tap("取消预约");
    // InfoView can come only from the update callback above, so this shows that the cancellation
    // called it.
    EXPECT_THAT(app.screens(), ElementsAre("InfoView"));
    EXPECT_TRUE(record.cancelSign());
    EXPECT_THAT(steps(), ElementsAre("cancel"));
}

TEST_F(Booking, ClashIsSwappedOnlyWhenTheStudentAndTheServiceAgree) {
    app.logIn(sample::student);
    open(sample::conflictingLesson);
    app.tap("立即预约");
    app.shot("lesson-clash");
    app.tap("取消");
    app.tap("立即预约");
    service.failNext(kSwap, sayNothing());
    app.tap("确定");
    EXPECT_FALSE(app.shows(kRefused));
    EXPECT_TRUE(app.shows("立即预约"));
    EXPECT_TRUE(holds(sample::bookedLesson));

    app.tap("立即预约");
    app.tap("确定");
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({"预约成功!", "已为你换到这节课", "已预约"}));
    app.shot("lesson-swapped");
    // Each tap on the booking button sends a book, and the service answers with the clash.
    // Declining sends nothing more, the second round adds a swap that fails, and the third adds
    // the swap that works.
    EXPECT_THAT(steps(), ElementsAre("book", "book", "swap", "book", "swap"));
    EXPECT_TRUE(holds(sample::conflictingLesson));
    EXPECT_FALSE(holds(sample::bookedLesson));
}

TEST_F(Booking, AfterALostReplyOnlyTheAlertShowsAndTheNextLoginKnowsTheSeat) {
    // One row for each step whose reply gets lost: the tap, the confirming tap if there is one,
    // the text that must stay, and the text after the next login. The order matters, as the
    // service keeps its seats between cases: the first leaves the free lesson booked, and the
    // second cancels it.
    const struct {
        standin::Match step;
        const sample::Offer *lesson;
        QString tap;
        QString confirm;
        QString stays;
        QString afterLogin;
    } cases[] = {
        {kBook, &sample::freeLesson, "立即预约", "", "立即预约", "已预约"},
        {kCancel, &sample::freeLesson, "已预约", "取消预约", "取消预约", "立即预约"},
        {kSwap, &sample::conflictingLesson, "立即预约", "确定", "立即预约", "已预约"},
    };
    app.logIn(sample::student);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.afterLogin.toStdString() + " " + c.lesson->name.toStdString());
        open(*c.lesson);
        service.clearLog();
        // The service carries the step out and just its reply is lost. Client and service disagree
        // from here until the restart.
        service.failNext(c.step, Fault::loseReply());
        app.tap(c.tap);
        if (!c.confirm.isEmpty())
            app.tap(c.confirm);
        EXPECT_TRUE(app.shows(kNetworkAlert));
        app.tap("确定");
        EXPECT_FALSE(app.shows("预约成功!"));
        EXPECT_FALSE(app.shows("取消成功!"));
        EXPECT_TRUE(app.shows(c.stays)) << "the button and the sheet stay as they were";
        if (c.step.value == 1)
            app.shot("lesson-cancel-reply-lost");
        // A swap follows the booking that met the clash, so that case counts two requests and the
        // others one.
        EXPECT_EQ(steps().size(), c.step.value == 4 ? 2 : 1) << "nothing is sent to find out";

        // The student is logged in again after this, and the bookings are read anew from the
        // service.
        restart();
        open(*c.lesson);
        EXPECT_TRUE(app.shows(c.afterLogin));
        // Which seats are held differs from case to case, so the answers are dropped and no value
        // is expected here.
        for (const int id : {sample::freeLesson.id, sample::conflictingLesson.id, sample::bookedLesson.id})
            std::ignore = holds(id);
        app.tapNamed("back");
    }
}

TEST_F(Booking, WhileTheNetworkIsDownEachOkLeadsOut) {
    app.logIn(sample::student);
    open(sample::conflictingLesson);
    app.tap("立即预约");
    // Stopped while the clash question is open, so the first tap in the loop fails on the swap and
    // the second on a new booking.
    service.stop();
    for (const auto *tap : {"确定", "立即预约"}) {
        SCOPED_TRACE(tap);
        app.tap(tap);
        ASSERT_TRUE(app.shows(kNetworkAlert));
        app.tap("确定");
        EXPECT_FALSE(AlertManager::isShowing());
        // A lock left behind by a failed request would swallow later taps, so it is checked apart
        // from the alert.
        EXPECT_FALSE(LockScreenManager::isLocked());
    }
    app.tapNamed("back");
    EXPECT_EQ(app.screen(), "LessonView");
}

TEST_F(Booking, StartedLessonIsJoinedAfterRatingTheOneItReplaces) {
    app.logIn(sample::student);
    // A probe takes the name of the classroom view. The test needs no more than its name on the
    // screen and the parameters handed to it.
    ProbeView::registerAs({"ClassView"});
    open(sample::startedLesson);
    app.tap("立即加入");
    EXPECT_TRUE(app.shows("这节课已经开始"));
    app.tap("确定");
    app.tapNamed("star3");
    app.shot("lesson-rate-clash");
    app.tap("确定");

    // The rating goes out before the swap, while the student still holds the seat being rated. The
    // swap away from a lesson that has not begun, tested above, asks for no rating.
    EXPECT_THAT(steps(), ElementsAre("book", "rate", "swap"));
    EXPECT_EQ(service.school().student(sample::student)->ratings[sample::currentClass], 3);
    EXPECT_TRUE(holds(sample::startedLesson));
    EXPECT_FALSE(holds(sample::currentClass));
    EXPECT_THAT(app.screens(), ElementsAre("ClassView"));
    EXPECT_TRUE(ViewManager::top()->param()["autoInter"].toBool());
    EXPECT_FALSE(app.shows("预约成功!"));
}

// A swap notes the lesson that its reply names. The detail that stays notes its own lesson too; the classes tab that
// takes its place learns the rest when it reads the bookings.
TEST_F(Booking, ASwapIntoAStartedLessonNotesOnlyTheLessonThatItsReplyNames) {
    // A success that gives the id of the dropped lesson but carries no record of the new one, so
    // the client has nothing from the reply to note as booked.
    const auto swappedWithoutALesson = [](const sample::Offer &dropped) {
        return Fault::answer(standin::successData({{"resultId", 1}, {"lessonIdDeled", dropped.id}}));
    };
    app.logIn(sample::student);
    ProbeView::registerAs({"ClassView"});
    open(sample::conflictingLesson);
    service.failNext(kSwap, swappedWithoutALesson(sample::bookedLesson));
    app.tap("立即预约");
    app.tap("确定");
    EXPECT_TRUE(app.shows("已预约"));
    EXPECT_TRUE(MyOrderedLessonData::isOrdered(sample::conflictingLesson.id));

    restart();
    open(sample::startedLesson);
    service.failNext(kSwap, swappedWithoutALesson(sample::currentClass));
    app.tap("立即加入");
    app.tap("确定");
    app.tap("确定");
    EXPECT_THAT(app.screens(), ElementsAre("ClassView"));
    // The service was not asked to move the seat here, and the detail has given way to the
    // classroom, so the new lesson stays out of the notes while the dropped one is still removed.
    EXPECT_FALSE(MyOrderedLessonData::isOrdered(sample::startedLesson.id));
    EXPECT_FALSE(MyOrderedLessonData::isOrdered(sample::currentClass.id));
}

TEST_F(Booking, FullLessonSendsNothing) {
    app.logIn(sample::student);
    open(sample::fullLesson);
    app.tap("立即预约");
    EXPECT_TRUE(app.shows("名额已满"));
    // The client refuses from the lesson data it already has, without asking the service.
    EXPECT_THAT(steps(), IsEmpty());
}

TEST_F(Booking, TheButtonFollowsAStartWithinTheHour) {
    app.logIn(sample::student);
    ProbeView::registerAs({"ClassView"});
    // At 61 minutes the start is just outside the hour when the detail opens. After 62 minutes it
    // has passed, yet the button is unchanged.
    moveLesson(sample::freeLesson, Clock::wallMs() + 61 * kMinute);
    push(recordFor(sample::freeLesson));
    Clock::advance(62min);
    EXPECT_TRUE(app.shows("立即预约"));
    app.tapNamed("back");

    moveLesson(sample::bookedLesson, Clock::wallMs() + kMinute / 2);
    push(recordFor(sample::bookedLesson));
    app.tap("已预约");
    EXPECT_TRUE(app.shows("还剩:小于1分钟"));
    app.tap("关闭");
    // The start was 30 s away, and setting the wall clock back makes it 35 s. After 31 s the
    // button still says booked, and after 36 s it lets the student in, so it follows the wall
    // clock and not the time elapsed.
    Clock::shiftWall(-5s);
    app.advance(31s);
    EXPECT_TRUE(app.shows("已预约"));
    app.advance(5s);
    app.shot("lesson-enter");
    app.tap("进入课堂");
    EXPECT_THAT(app.screens(), ElementsAre("ClassView"));
    EXPECT_TRUE(NavManager::isShown());
}

} // namespace
