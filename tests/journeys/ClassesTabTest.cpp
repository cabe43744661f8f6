/*
 * Drives the tab that lists a student's bookings from the guest's invitation through start time,
 * countdown and way in to the empty list, failed requests and a cancelled booking. Two requests
 * feed it: 2200 brings the list, and 1200 is not sent when that answer holds none. Where a test
 * changes the shared lesson or the bookings in the service, it then opens the tab, swaps to it
 * again or dispatches Stage::Activate, so that the new records are asked for. Faults are queued
 * with failNext before the step that sends the request.
 */
#include "core/shell/NavManager.h"
#include "platform/display/Stage.h"
#include "support/InClass.h"

using standin::Fault, standin::kMinute;
using testing::ElementsAre;

namespace {

class ClassesTab : public Journey {
protected:
    // Takes fractions of a minute: 60.2 is one hour and 12 seconds from now. The end moves along,
    // so the lesson stays 45 minutes long.
    void startIn(double minutes) {
        lesson.start = Clock::wallMs() + minutes * kMinute;
        lesson.end = lesson.start + 45 * kMinute;
    }

    // Reads the digits from the names of the digit nodes, in tree order. A name ending in
    // "num05.png" gives "5.png" and then "5". Without such nodes the result is empty, which
    // toInt() turns into 0.
    [[nodiscard]] static QString countdown() {
        QString digits;
        for (const auto &node : ViewManager::top()->subtree())
            digits += node->name().contains("num0") ? node->name().right(5).left(1) : "";
        return digits;
    }

    // A reference into the service's own records, so a test's change is what the service answers
    // with next.
    standin::Lesson &lesson = *service.school().lesson(sample::currentClass);
};

TEST_F(ClassesTab, GuestIsInvitedToLogInAndLandsOnTheBookings) {
    app.startAsGuest();
    service.clearLog();
    app.tap("课堂");
    app.shot("classes-guest");
    app.tap("立即登录");
    app.tap("取消");
    EXPECT_EQ(app.screen(), "NoLoginClassView");
    EXPECT_TRUE(NavManager::isShown());
    EXPECT_EQ(service.count("2200") + service.count("1200"), 0);

    app.tap("立即登录");
    app.fill("请输入账号", sample::student.account);
    app.fill("请输入密码", sample::student.password);
    app.tap("登 录");
    ASSERT_TRUE(app.waitFor("进入课堂"));
    EXPECT_EQ(NavManager::menu().chosen(), Tab::Classes);
    // IsSupersetOf lets the screen hold other texts as well.
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({"今天", "09:59-10:44", "明天", "有趣的水循环", "3月17日"}));
    app.advance(3s);
    app.shot("classes-started");
}

TEST_F(ClassesTab, StartTimeTurnsIntoACountdownAndThenIntoTheWayIn) {
    // Twelve seconds more than an hour: the tab still shows the start time, and the countdown
    // takes over soon after, first seen at 59:59.
    startIn(60.2);
    InClass::openTab(app);
    EXPECT_TRUE(app.shows("上课时间：3月15日周一"));
    EXPECT_TRUE(app.shows("11:00"));
    app.shot("classes-start-time");

    ASSERT_TRUE(app.waitFor("距离上课还有"));
    EXPECT_EQ(countdown(), "5959");
    app.advance(70s);
    // 59:59 less 70 s is 58:49, and one tick more is allowed.
    EXPECT_THAT(countdown(), testing::AnyOf("5849", "5848"));
    app.shot("classes-countdown");

    // Only the wall clock jumps. From 58:49 this leaves about 9 s, so a countdown that merely
    // counted its own ticks would still show 58 minutes.
    Clock::shiftWall(58min + 40s); // the device has slept
    app.advance(1s);
    EXPECT_LT(countdown().toInt(), 10);
    EXPECT_TRUE(app.waitFor("进入课堂"));
}

TEST_F(ClassesTab, LastSecondIsAskedAgainAtOnceAndAutoEntryNeedsNoTap) {
    InClass::prepareLecture(service);
    app.logIn(sample::student);
    // One second from now, set after the login so that the login does not use it up.
    startIn(1.0 / 60);
    // Fault::none() lets the first two requests through, so that the delay below meets the third.
    service.failNext("1200", Fault::none(), 2);
    service.failNext("1200", Fault::delay(2s)); // answered once the lesson has begun
    app.swapTo("ClassView", Value::record({{"autoInter", true}}));
    EXPECT_EQ(service.count("1200"), 3);
    EXPECT_FALSE(app.shows(lesson.name));
    EXPECT_FALSE(app.shows(sample::bookedLesson.name));
    EXPECT_TRUE(app.waitUntil([&] { return app.screen() == "ListenView"; }));
}

TEST_F(ClassesTab, WithoutLessonsItLeadsToTheTimetable) {
    auto &bookings = service.school().student(sample::student)->bookings;
    InClass::openTab(app);
    // Empties the service's list and keeps the old one to be put back. The tab is already open, so
    // Stage::Activate is what makes it ask again.
    const auto booked = std::exchange(bookings, {});
    stage().dispatch(Stage::Activate);
    app.settle();
    EXPECT_FALSE(app.shows("今天"));
    app.shot("classes-none");

    bookings = booked;
    stage().dispatch(Stage::Activate);
    app.settle();
    app.tap(sample::bookedLesson.name);
    EXPECT_THAT(app.screens(), ElementsAre("ClassView", "LessonDetailsView"));
    EXPECT_FALSE(NavManager::isShown());

    bookings.clear();
    app.swapTo("ClassView");
    app.tap("去选课");
    EXPECT_EQ(app.screen(), "LessonView");
}

TEST_F(ClassesTab, FailuresAreRetriedAndOddRecordsDoNoHarm) {
    // Seven characters eight times make 56, far more than the row may show, so it has to be cut to
    // under 30 and end in dots.
    lesson.name = QString("很长的课程名称").repeated(8);
    // The two requests fail in different ways and each failure brings its own alert, hence the two
    // taps below.
    service.failNext("2200", Fault::drop());
    service.failNext("1200", Fault::refuse(500));
    InClass::openTab(app);
    app.tap("确定");
    app.tap("确定");
    EXPECT_TRUE(app.shows("进入课堂"));
    EXPECT_TRUE(std::ranges::any_of(app.texts(), [](const QString &text) {
        return text.startsWith("很长的课程名称") && text.endsWith("...") && text.size() < 30;
    }));
    app.shot("classes-long-name");

    // A null entry and a booking with nothing but an id. The answer to 1200 below is cut off after
    // the lesson's name, which must still be shown.
    const auto list = Value::list({nullptr, Value::record({{"id", lesson.id}})});
    service.failNext("2200", Fault::answer(standin::successData({{"list", list}})));
    service.failNext("1200", Fault::answer(standin::successData({{"pduData", Value::list({"残缺的记录"})}})));
    app.swapTo("ClassView");
    EXPECT_TRUE(app.shows("残缺的记录"));
    EXPECT_FALSE(app.shows("1月1日")) << "A booking without a start time gets no row.";

    service.clearLog();
    // An answer without a list is no network failure: there is no alert, no way in and no second
    // request.
    service.failNext("2200", Fault::answer(Value::record()));
    app.swapTo("ClassView");
    EXPECT_FALSE(app.shows("网络连接失败") || app.shows("进入课堂"));
    EXPECT_EQ(service.count("1200"), 0);
    // Activating brings the way in back, while the booked lesson's row stays away.
    stage().dispatch(Stage::Activate);
    app.settle();
    EXPECT_TRUE(app.shows("进入课堂"));
    EXPECT_FALSE(app.shows(sample::bookedLesson.name));
}

TEST_F(ClassesTab, CancelledBookingStartsTheTabAgain) {
    InClass::openTab(app);
    // Holding the old view keeps its address from being used again, so a different pointer at the
    // end proves that the tab is a new one.
    const auto tab = ViewManager::top()->ref();
    app.tap(sample::bookedLesson.name);
    app.tap("已预约");
    app.tap("取消预约");
    EXPECT_THAT(app.screens(), ElementsAre("ClassView"));
    EXPECT_NE(ViewManager::top(), tab.get());
    EXPECT_TRUE(NavManager::isShown());
    EXPECT_TRUE(app.shows("进入课堂"));
    EXPECT_FALSE(app.shows(sample::bookedLesson.name));
}

TEST_F(ClassesTab, StatusStripTakesThePanelsColourOnIos) {
    app.useDevice(Device::Profile::Ios, {768, 1024});
    InClass::openTab(app);
    EXPECT_EQ(qorin::bgColor(), StripRules::kLessonPanelColor);

    // An empty list swaps the lesson's panel for the one without bookings, and the strip must keep
    // the same colour.
    service.failNext("1200", Fault::answer(standin::successData({{"pduData", Value::list({})}})));
    stage().dispatch(Stage::Activate);
    app.settle();
    ASSERT_TRUE(app.shows("你还没有预约课程"));
    EXPECT_EQ(qorin::bgColor(), StripRules::kLessonPanelColor);
    EXPECT_FALSE(ViewManager::top()->stripHints().topStatus);
}

} // namespace
