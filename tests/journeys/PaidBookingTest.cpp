#include "account/PayView.h"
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

    void startPaying(const sample::Offer &offer = sample::paidLesson) {
        app.logIn(sample::student);
        open(offer);
        app.shot("lesson-paid-offer");
        app.tap("支付并预约");
        service.clearLog();
    }

    void startPayingForASwap() {
        moveLesson(sample::paidLesson, lesson(sample::bookedLesson).start);
        startPaying();
    }

    void confirm(const QString &password) {
        app.tapAt(app.positionOf("支付密码") + QPointF(500, 0));
        for (int i = 0; i < 20; ++i)
            app.key(Qt::Key_Backspace);
        app.type(password);
        app.tap("确认支付");
    }

    double coins() { return service.school().student(sample::student)->coins; }
};

TEST_F(PaidBooking, AfterARechargeAWrongPasswordFreesTheSeatAndTheRightOnePaysOnce) {
    startPaying(sample::dearLesson);
    app.tap("去充值");
    app.shot("wallet");
    app.tap("充值");
    ASSERT_TRUE(WebPages::waitFor("选择充值金额"));
    ASSERT_TRUE(runUntil([&] { return app.colorAt({1000, 250}) == StyleConfig::C1; })) << "the page is painted";
    app.shot("wallet-recharge");
    ASSERT_TRUE(WebPages::click("100元"));
    ASSERT_TRUE(WebPages::waitFor("充值成功"));
    ASSERT_TRUE(WebPages::click("完成"));
    ASSERT_TRUE(runUntil([] { return !WebView::topmost(); }));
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
    EXPECT_THAT(steps(), ElementsAre("book", "pay", "cancel", "book", "pay"));
    EXPECT_TRUE(holds(sample::dearLesson));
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
    EXPECT_THAT(app.screens(), ElementsAre("InfoView", "SetInfoView", "SecurityView"));
    EXPECT_FALSE(NavManager::isShown());
    EXPECT_FALSE(app.shows("我知道啦"));
    EXPECT_THAT(steps(), IsEmpty());

    app.tap("安全小贴士");
    EXPECT_EQ(app.screen(), "TipsView");
    app.tapNamed("back");
    app.tapNamed("back");
    EXPECT_TRUE(app.shows("退出登录"));
    app.tapNamed("back");
    EXPECT_TRUE(app.shows("我的课程"));
    EXPECT_TRUE(NavManager::isShown());
    EXPECT_EQ(NavManager::menu().chosen(), Tab::Me);
}

TEST_F(PaidBooking, InputStaysLockedWhileAnyStepIsSlow) {
    startPayingForASwap();
    confirm(kWrong);
    const standin::Match order[] = {kSwap, "/pay/key", "/pay/payment", kCancel, kBook};
    for (const auto &step : order)
        service.failNext(step, Fault::hang());
    app.tap("确定");
    for (const auto &step : order) {
        EXPECT_EQ(service.heldReplies(), 1) << step.name.toStdString();
        EXPECT_TRUE(LockScreenManager::isLocked()) << step.name.toStdString();
        service.release();
        app.settle();
    }
    EXPECT_THAT(steps(), ElementsAre("book", "swap", "pay", "cancel", "book"));

    app.tapNamed("back");
    EXPECT_TRUE(app.shows("支付并预约"));
    EXPECT_TRUE(holds(sample::bookedLesson));
    EXPECT_FALSE(holds(sample::paidLesson));
    EXPECT_EQ(coins(), 200);
}

TEST_F(PaidBooking, NobodyPaysWithoutASeatOrKeepsOneUnpaid) {
    const auto refusal = Fault::answer(standin::successData({{"resultId", 2}}));
    const struct {
        standin::Match step;
        Fault fault;
        bool alerts = false;
        QStringList steps;
    } cases[] = {
        {kBook, refusal, false, {"book"}},
        {kBook, sayNothing(), false, {"book"}},
        {kBook, Fault::drop(), true, {"book", "cancel"}},
        {kBook, Fault::loseReply(), true, {"book", "cancel"}},
        {"/pay/key", Fault::drop(), true, {"book", "cancel"}},
        {"/pay/key", Fault::garble(), true, {"book", "cancel"}},
        {"/pay/payment", Fault::answer(standin::failure("余额不足", "ERROR")), false, {"book", "pay", "cancel"}},
    };
    startPaying();
    for (const auto &c : cases) {
        SCOPED_TRACE(&c - cases);
        service.failNext(c.step, c.fault);
        confirm(kRight);
        if (c.alerts)
            app.tap("确定");
        EXPECT_EQ(steps(), c.steps);
        EXPECT_FALSE(holds(sample::paidLesson));
        EXPECT_EQ(coins(), 200);
    }
    confirm(kRight);
    EXPECT_TRUE(holds(sample::paidLesson));
    EXPECT_EQ(coins(), 170);
}

TEST_F(PaidBooking, AnUndoThatFailsIsSentAgain) {
    startPaying();
    service.failNext(kCancel, Fault::drop(), 2);
    confirm(kWrong);
    app.tap("确定");
    // This time the service had heard the request, and only its reply was lost.
    service.school().student(sample::student)->bookings.erase(sample::paidLesson);
    app.tap("确定");
    EXPECT_THAT(steps(), ElementsAre("book", "pay", "cancel", "cancel", "cancel"));
    EXPECT_FALSE(holds(sample::paidLesson));
}

TEST_F(PaidBooking, ASeatLeftUnpaidWhenTheSessionEndsIsGivenBackAtTheNextLogin) {
    const struct {
        standin::Match step;
        QString password;
    } cases[] = {{"/pay/key", kRight}, {"/pay/payment", kRight}, {kCancel, kWrong}};
    app.logIn(sample::student);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step.name.toStdString());
        open(sample::paidLesson);
        app.tap("支付并预约");
        service.failNext(c.step, Fault::expireSession());
        confirm(c.password);
        app.tap("确定");
        ASSERT_EQ(app.screen(), "LoginView");
        app.tap("登 录");
        EXPECT_EQ(app.screen(), "LessonView");
        EXPECT_FALSE(holds(sample::paidLesson));
        EXPECT_EQ(coins(), 200);
    }
    open(sample::paidLesson);
    app.tap("支付并预约");
    confirm(kRight);
    EXPECT_TRUE(app.shows("支付成功！"));
    EXPECT_TRUE(holds(sample::paidLesson));
    EXPECT_EQ(coins(), 170);
}

TEST_F(PaidBooking, AfterTheSessionEndsTheBookingThatASwapCostIsTakenAgain) {
    startPayingForASwap();
    service.failNext(kCancel, Fault::expireSession());
    confirm(kWrong);
    app.tap("确定");
    app.tap("确定");
    app.tap("登 录");
    EXPECT_EQ(app.screen(), "LessonView");
    EXPECT_THAT(steps(), ElementsAre("book", "swap", "pay", "cancel", "cancel", "book"));
    EXPECT_FALSE(holds(sample::paidLesson));
    EXPECT_TRUE(holds(sample::bookedLesson));
}

TEST_F(PaidBooking, ASwapWhoseReplyIsLostIsPaidFor) {
    startPayingForASwap();
    service.failNext(kSwap, Fault::loseReply());
    confirm(kRight);
    app.tap("确定");
    app.tap("确定");
    EXPECT_TRUE(app.shows("支付成功！"));
    EXPECT_THAT(steps(), ElementsAre("book", "swap", "pay"));
    EXPECT_TRUE(holds(sample::paidLesson));
    EXPECT_FALSE(holds(sample::bookedLesson));
    EXPECT_EQ(coins(), 170);
}

TEST_F(PaidBooking, LostPaymentIsReportedOnceAndNeitherRepeatedNorUndone) {
    startPaying();
    for (const auto &fault : {Fault::drop(), Fault::garble()}) {
        service.school().student(sample::student)->bookings.erase(sample::paidLesson);
        service.failNext("/pay/payment", fault);
        service.failNext("/pay/balance", Fault::refuse());
        confirm(kRight);
        EXPECT_EQ(app.texts().count("确定"), 1);
        app.tap("确定");
        EXPECT_THAT(steps(), ElementsAre("book", "pay"));
        EXPECT_TRUE(holds(sample::paidLesson));
    }
}

TEST_F(PaidBooking, ALostPaymentIsSettledByTheBalanceThatFollows) {
    startPaying();
    service.failNext("/pay/payment", Fault::drop());
    confirm(kRight);
    app.tap("确定");
    EXPECT_THAT(steps(), ElementsAre("book", "pay", "cancel"));
    EXPECT_FALSE(holds(sample::paidLesson));
    EXPECT_EQ(coins(), 200);

    service.failNext("/pay/payment", Fault::loseReply());
    confirm(kRight);
    EXPECT_TRUE(app.shows("支付成功！"));
    app.tap("确定");
    EXPECT_THAT(steps(), ElementsAre("book", "pay"));
    EXPECT_TRUE(holds(sample::paidLesson));
    EXPECT_EQ(coins(), 170);
}

TEST_F(PaidBooking, ASwapThatDoesNotHappenPaysNothing) {
    startPayingForASwap();
    confirm(kRight);
    app.tap("取消");
    PayView::Dis.dispatch(PayView::DO_PAYMENT); // the pay screen has had its answer, and waits for no other
    for (const auto &fault : {sayNothing(), Fault::drop()}) {
        service.failNext(kSwap, fault);
        confirm(kRight);
        app.tap("确定");
    }
    app.tap("确定");
    lesson(sample::bookedLesson).price = 5;
    confirm(kRight);
    EXPECT_TRUE(app.shows("与已付费的课程时间冲突"));
    EXPECT_THAT(steps(), ElementsAre("book", "book", "swap", "book", "swap", "book"));
    EXPECT_TRUE(holds(sample::bookedLesson));
}

TEST_F(PaidBooking, TheSwappedSeatIsFoundHeldWhenTheReplyToTakingItBackIsLost) {
    startPayingForASwap();
    service.failNext(kBook, Fault::none());
    service.failNext(kBook, Fault::loseReply());
    confirm(kWrong);
    app.tap("确定");
    app.tap("确定");
    EXPECT_FALSE(app.shows("原来预约的课程已退出"));
    EXPECT_TRUE(holds(sample::bookedLesson));
    EXPECT_FALSE(holds(sample::paidLesson));
}

TEST_F(PaidBooking, TheStudentIsToldWhenTheSwappedSeatCannotBeHadBack) {
    startPayingForASwap();
    confirm(kWrong);
    lesson(sample::bookedLesson).otherBookings = lesson(sample::bookedLesson).seats;
    app.tap("确定");
    EXPECT_TRUE(app.shows("原来预约的课程已退出"));
    app.shot("pay-swap-lost");
    EXPECT_FALSE(holds(sample::bookedLesson));
    EXPECT_FALSE(holds(sample::paidLesson));
}

} // namespace
