/*
 * Follows a paid booking from the offer to the payment and checks what each broken step leaves
 * behind on both sides. confirm() sets off the chain: the app books the seat, asks before it swaps
 * a lesson at the same time, fetches the pay key and pays, and a refused payment is followed by a
 * cancel. steps() names the calls the service got, though not the fetch of the key, and coins()
 * reads the balance the service holds. The tests that break a step arm its fault before the tap
 * that reaches it.
 */
#include "account/PayView.h"
#include "core/shell/AlertManager.h"
#include "core/shell/LockScreenManager.h"
#include "platform/device/WebView.h"
#include "support/BookingJourney.h"
#include "support/WebPages.h"

using standin::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PaidBooking : public BookingJourney {
protected:
    static constexpr auto kWrong = "wrong-one";
    static inline const QString kRight = sample::student.payPassword;

    // Ends on the pay screen with an empty log, so that opening the offer does not count among the
    // steps.
    void startPaying(const sample::Offer &offer = sample::paidLesson) {
        app.logIn(sample::student);
        open(offer);
        app.shot("lesson-paid-offer");
        app.tap("支付并预约");
        service.clearLog();
    }

    // Gives the paid lesson the start of the one already booked, so that booking it clashes and
    // the app has to offer a swap. It is moved before the login, so that the app does not meet the
    // old time.
    void startPayingForASwap() {
        moveLesson(sample::paidLesson, lesson(sample::bookedLesson).start);
        startPaying();
    }

    void confirm(const QString &password) {
        // Taps beside the label, because the field can be found by its placeholder only while it
        // is empty.
        app.tapAt(app.positionOf("支付密码") + QPointF(500, 0));
        // Twenty strokes clear up to twenty characters, more than the nine of kWrong; those left
        // over do nothing in an empty field.
        for (int i = 0; i < 20; ++i)
            app.key(Qt::Key_Backspace);
        app.type(password);
        app.tap("确认支付");
    }

    double coins() { return service.school().student(sample::student)->coins; }

    // Takes the seat back on both sides, so that each case begins with the lesson free.
    void freeTheSeat() {
        service.school().student(sample::student)->bookings.erase(sample::paidLesson);
        MyOrderedLessonData::CancelLesson(sample::paidLesson);
    }
};

TEST_F(PaidBooking, AfterARechargeAWrongPasswordFreesTheSeatAndTheRightOnePaysOnce) {
    startPaying(sample::dearLesson);
    app.tap("去充值");
    app.shot("wallet");
    app.tap("充值");
    ASSERT_TRUE(WebPages::waitFor("选择充值金额"));
    // The text can be found before the page is drawn, so the shot waits for a pixel of the page.
    ASSERT_TRUE(runUntil([&] { return app.colorAt({1000, 250}) == StyleConfig::C1; })) << "the page is painted";
    app.shot("wallet-recharge");
    ASSERT_TRUE(WebPages::click("100元"));
    ASSERT_TRUE(WebPages::waitFor("充值成功"));
    ASSERT_TRUE(WebPages::click("完成"));
    ASSERT_TRUE(runUntil([] { return !WebView::topmost(); }));
    // The student's 200 coins and the 100 just bought.
    EXPECT_TRUE(app.waitFor("￥300.00"));
    app.tapNamed("back");

    app.fill("请输入支付密码", kWrong);
    app.shot("pay-ready");
    app.tap("确认支付");
    EXPECT_TRUE(app.shows("支付密码输入有误，支付失败！"));
    EXPECT_FALSE(holds(sample::dearLesson));
    letToastsFade();
    confirm(kRight);
    EXPECT_TRUE(app.shows("支付成功！"));
    // The wrong password took a seat and gave it back, so the right one has to book anew before it
    // pays.
    EXPECT_THAT(steps(), ElementsAre("book", "pay", "cancel", "book", "pay"));
    EXPECT_TRUE(holds(sample::dearLesson));
    // One payment takes 299 of the 300 coins, and the app's own balance has to agree with the
    // service's.
    EXPECT_EQ(coins(), 1);
    EXPECT_EQ(PayCenter::NowCoin, 1);
    EXPECT_FALSE(NavManager::isShown());

    letToastsFade();
    app.tap("已预约");
    EXPECT_TRUE(app.shows("付费课程不能取消预约"));
    app.shot("lesson-paid");
}

TEST_F(PaidBooking, WithoutAPayPasswordTheSecurityMenuOpensAndNothingIsBooked) {
    app.logIn(sample::freshStudent);
    open(sample::paidLesson);
    app.tap("支付并预约");
    EXPECT_TRUE(app.shows("你还没有设置支付密码"));
    app.tap("确定");
    // The security menu is laid over the screens that normally lead to it, so that each back below
    // finds its natural predecessor.
    EXPECT_THAT(app.screens(), ElementsAre("InfoView", "SetInfoView", "SecurityView"));
    EXPECT_FALSE(NavManager::isShown());
    EXPECT_FALSE(app.shows("我知道啦"));
    EXPECT_THAT(steps(), IsEmpty());

    app.tap("安全小贴士");
    EXPECT_EQ(app.screen(), "TipsView");
    app.tapNamed("back");
    // The first back leaves the tips and this one the security menu, which uncovers the personal
    // data with its 退出登录.
    app.tapNamed("back");
    EXPECT_TRUE(app.shows("退出登录"));
    app.tapNamed("back");
    EXPECT_TRUE(app.shows("我的课程"));
    EXPECT_TRUE(NavManager::isShown());
    EXPECT_EQ(NavManager::menu().chosen(), Tab::Me);
}

// The lock of the cancel that follows a refused payment holds until its reply: nothing can be tapped meanwhile.
TEST_F(PaidBooking, InputStaysLockedWhileAnyStepIsSlow) {
    startPayingForASwap();
    // A wrong password is needed for the chain to run as far as the cancel. Its booking is
    // answered before the faults are armed, and the question about the swap then waits for its 确定.
    confirm(kWrong);
    const standin::Match order[] = {kSwap, "/pay/key", "/pay/payment", kCancel};
    for (const auto &step : order)
        service.failNext(step, Fault::hang());
    app.tap("确定");
    // Each release lets the app send its next request, which is held in turn. Exactly one reply is
    // therefore outstanding, and the lock must hold across every gap between two steps.
    for (const auto &step : order) {
        EXPECT_EQ(service.heldReplies(), 1) << step.name.toStdString();
        EXPECT_TRUE(LockScreenManager::isLocked()) << step.name.toStdString();
        service.release();
        app.settle();
    }
    EXPECT_FALSE(LockScreenManager::isLocked());
    EXPECT_THAT(steps(), ElementsAre("book", "swap", "pay", "cancel"));

    app.tapNamed("back");
    EXPECT_TRUE(app.shows("支付并预约"));
    EXPECT_FALSE(app.shows("原来预约的课程"));
    EXPECT_FALSE(holds(sample::bookedLesson)) << "the swap has cost it, and nothing takes it again";
    EXPECT_FALSE(holds(sample::paidLesson));
    EXPECT_EQ(coins(), 200);
}

TEST_F(PaidBooking, NobodyPaysWithoutASeat) {
    // This answer refuses the seat and brings up kRefused without an alert, one that says nothing
    // brings up neither, and a dropped connection raises an alert.
    const auto refusal = Fault::answer(standin::successData({{"resultId", 2}}));
    const struct {
        Fault fault;
        bool alerts;
        bool isRefusal = false;
    } cases[] = {{refusal, false, true}, {sayNothing(), false}, {Fault::drop(), true}};
    startPaying();
    for (const auto &c : cases) {
        // The loop variable is a reference into the array, so the subtraction gives the index of
        // the case for the failure message.
        SCOPED_TRACE(&c - cases);
        service.failNext(kBook, c.fault);
        confirm(kRight);
        EXPECT_EQ(AlertManager::isShowing(), c.alerts);
        if (c.alerts)
            app.tap("确定");
        EXPECT_EQ(bool(app.shows(kRefused)), c.isRefusal);
        EXPECT_FALSE(LockScreenManager::isLocked());
        EXPECT_EQ(steps(), QStringList("book"));
        EXPECT_FALSE(holds(sample::paidLesson));
        letToastsFade();
    }
    confirm(kRight);
    EXPECT_TRUE(holds(sample::paidLesson));
    // One price of 30 off 200: the three rounds without a seat have cost nothing.
    EXPECT_EQ(coins(), 170);
}

// Only a refusal of the payment gives the seat back; after a failure the coins may be gone, so the seat stays.
TEST_F(PaidBooking, APaymentWithoutAnOutcomeKeepsTheSeatAndLetsTheStudentLeave) {
    // A failure at the key stops the chain before any payment is sent. With a lost reply the
    // service has already taken the 30 coins, hence 170. That case stands last because
    // freeTheSeat() does not give coins back, and any case after it would start from 170.
    const struct {
        standin::Match step;
        Fault fault;
        bool alerts;
        QStringList steps;
        double coins;
    } cases[] = {
        {"/pay/key", Fault::drop(), true, {"book"}, 200},
        {"/pay/key", Fault::garble(), true, {"book"}, 200},
        {"/pay/payment", Fault::drop(), true, {"book", "pay"}, 200},
        {"/pay/payment", Fault::garble(), false, {"book", "pay"}, 200},
        {"/pay/payment", Fault::loseReply(), true, {"book", "pay"}, 170},
    };
    app.logIn(sample::student);
    for (const auto &c : cases) {
        SCOPED_TRACE(&c - cases);
        freeTheSeat();
        open(sample::paidLesson);
        app.tap("支付并预约");
        service.clearLog();
        service.failNext(c.step, c.fault);
        confirm(kRight);
        // Counts the buttons instead of merely looking for one, so that two alerts at once would
        // fail as well.
        EXPECT_EQ(app.texts().count("确定"), c.alerts ? 1 : 0);
        if (c.alerts)
            app.tap("确定");
        EXPECT_FALSE(app.shows("支付成功！"));
        EXPECT_FALSE(LockScreenManager::isLocked());
        EXPECT_EQ(steps(), c.steps);
        EXPECT_TRUE(holds(sample::paidLesson));
        EXPECT_EQ(coins(), c.coins);
        app.tapNamed("back");
        // The detail must agree with the seat that was kept, and not offer the lesson for sale
        // again.
        EXPECT_TRUE(app.shows("已预约"));
        app.tapNamed("back");
    }
}

TEST_F(PaidBooking, WhileTheNetworkIsDownTheOkLeadsOutOfThePayScreen) {
    startPaying();
    service.stop();
    confirm(kRight);
    // An ASSERT, since the tap on 确定 below makes sense only with the alert on show.
    ASSERT_TRUE(app.shows(kNetworkAlert));
    app.tap("确定");
    EXPECT_FALSE(AlertManager::isShowing());
    EXPECT_FALSE(LockScreenManager::isLocked());
    app.tapNamed("back");
    EXPECT_EQ(app.screen(), "LessonDetailsView");
    EXPECT_TRUE(app.shows("支付并预约"));
}

TEST_F(PaidBooking, AFailedCancelChangesNothingAndIsNotSentAgain) {
    // None of these replies confirms the cancel, not even the successful one with a lessonId of 0,
    // so the app must go on showing the seat as booked.
    const struct {
        Fault fault;
        bool alerts;
    } cases[] = {
        {Fault::drop(), true}, {sayNothing(), false}, {Fault::answer(standin::successData({{"lessonId", 0}})), false}};
    app.logIn(sample::student);
    for (const auto &c : cases) {
        SCOPED_TRACE(&c - cases);
        freeTheSeat();
        open(sample::paidLesson);
        app.tap("支付并预约");
        service.clearLog();
        service.failNext(kCancel, c.fault);
        confirm(kWrong);
        EXPECT_EQ(AlertManager::isShowing(), c.alerts);
        if (c.alerts)
            app.tap("确定");
        EXPECT_FALSE(LockScreenManager::isLocked());
        EXPECT_THAT(steps(), ElementsAre("book", "pay", "cancel"));
        EXPECT_TRUE(holds(sample::paidLesson));
        letToastsFade();
        app.tapNamed("back");
        EXPECT_TRUE(app.shows("已预约"));
        app.tapNamed("back");
    }
}

// A seat that an ended session has left unpaid stays as the service holds it: the login only reads it.
TEST_F(PaidBooking, TheNextLoginShowsTheSeatAsTheServiceHoldsIt) {
    startPaying();
    service.failNext(kCancel, Fault::expireSession());
    confirm(kWrong);
    app.tap("确定");
    ASSERT_EQ(app.screen(), "LoginView");
    // The form still holds the account and the password, so the tap alone logs in.
    app.tap("登 录");
    EXPECT_EQ(app.screen(), "LessonView");
    // The steps end with the cancel that met the expired session: the login adds neither another
    // cancel nor a new booking.
    EXPECT_THAT(steps(), ElementsAre("book", "pay", "cancel"));
    EXPECT_TRUE(holds(sample::paidLesson));
    EXPECT_EQ(coins(), 200);
}

TEST_F(PaidBooking, ASwapWhoseReplyIsLostPaysNothing) {
    startPayingForASwap();
    service.failNext(kSwap, Fault::loseReply());
    confirm(kRight);
    // Agrees to the swap; the second 确定 closes the alert about the lost reply.
    app.tap("确定");
    app.shot("pay-lost-reply-alert");
    app.tap("确定");
    EXPECT_FALSE(app.shows("支付成功！"));
    EXPECT_FALSE(LockScreenManager::isLocked());
    EXPECT_THAT(steps(), ElementsAre("book", "swap"));
    EXPECT_EQ(coins(), 200);
    // The service has carried the swap out although the app never heard of it. No payment may
    // follow, and only the restart reads the bookings afresh.
    EXPECT_TRUE(service.hasBooking(sample::student, sample::paidLesson));
    app.shot("pay-after-lost-reply");

    app.tapNamed("back");
    EXPECT_TRUE(app.shows("支付并预约")) << "the detail knows only what a reply has told it";
    app.shot("lesson-after-lost-reply");
    restart();
    EXPECT_TRUE(holds(sample::paidLesson));
    EXPECT_FALSE(holds(sample::bookedLesson));
}

TEST_F(PaidBooking, ASwapThatDoesNotHappenPaysNothing) {
    startPayingForASwap();
    confirm(kRight);
    app.tap("取消");
    EXPECT_FALSE(LockScreenManager::isLocked()) << "the pay screen waits for an answer that does not come";
    for (const auto &fault : {sayNothing(), Fault::drop()}) {
        service.failNext(kSwap, fault);
        confirm(kRight);
        app.tap("确定");
    }
    // Closes the alert that the dropped swap of the last round has raised.
    app.tap("确定");
    // A price turns the lesson already booked into a paid one, which cannot be swapped away, so
    // the app refuses without asking.
    lesson(sample::bookedLesson).price = 5;
    confirm(kRight);
    EXPECT_TRUE(app.shows("与已付费的课程时间冲突"));
    // The declined question adds a book, each of the two failed swaps a book and a swap, and the
    // clash with the paid lesson a last book.
    EXPECT_THAT(steps(), ElementsAre("book", "book", "swap", "book", "swap", "book"));
    EXPECT_TRUE(holds(sample::bookedLesson));
}

} // namespace
