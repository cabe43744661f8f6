#include "account/PayView.h"
#include "core/shell/LockScreenManager.h"
#include "core/shell/NavManager.h"
#include "platform/device/WebView.h"
#include "support/Journey.h"
#include "support/MeTabTaps.h"
#include "support/WebPages.h"

namespace {

using standin::Fault;

// The test plays the opener, so that it can watch each turn of the handshake.
class Pay : public Journey {
protected:
    void open(const sample::Offer &offer, bool withHandshake = true) {
        auto &school = service.school();
        PayOffer terms{.price = offer.price,
                       .account = school.teacherOf(*school.course(offer)).account,
                       .lessonId = offer.id,
                       .examName = offer.name,
                       .onPaid = {&opener, [this] { calls << "paid on " + app.screen(); }}};
        if (withHandshake) {
            terms.beforeEvent = {&opener, [this] { calls << "before"; }};
            terms.errorEvent = {&opener, [this] { calls << "undo"; }};
        }
        PayView::open(terms);
        app.settle();
    }

    void confirm(const QString &password) {
        app.fill("请输入支付密码", password);
        app.tap("确认支付");
    }

    // As after the reply to the opener's own request.
    void answer(const QString &event) {
        LockScreenManager::UnLock();
        PayView::Dis.dispatch(event);
        app.settle();
    }

    double coins() { return service.school().student(sample::student)->coins; }

    Owner opener;
    QStringList calls;
};

TEST_F(Pay, InputStaysLockedFromTheOpenersAnswerToTheResult) {
    app.logIn(sample::student);
    open(sample::paidLesson);
    app.fill("请输入支付密码", sample::student.payPassword);
    app.shot("pay-ready");
    app.tap("确认支付");
    EXPECT_EQ(service.count("/pay/key"), 0);

    service.failNext("/pay/payment", Fault::hang());
    answer(PayView::DO_PAYMENT);
    EXPECT_TRUE(LockScreenManager::isLocked());
    service.release();
    app.settle();

    EXPECT_TRUE(app.shows("支付成功！"));
    EXPECT_EQ(calls, QStringList({"before", "paid on PayView"}));
    EXPECT_EQ(app.screen(), "LessonView");
    EXPECT_TRUE(NavManager::isShown());
    EXPECT_EQ(coins(), 170);
    EXPECT_EQ(PayCenter::NowCoin, 170);
}

TEST_F(Pay, WrongPasswordLeavesTheLockToTheOpenersUndo) {
    app.logIn(sample::student);
    open(sample::paidLesson);
    confirm("wrong-one");
    answer(PayView::DO_PAYMENT);

    EXPECT_TRUE(app.shows("支付密码输入有误，支付失败！"));
    EXPECT_TRUE(LockScreenManager::isLocked());
    LockScreenManager::UnLock();
    app.tap("确认支付");
    answer(PayView::CANCEL_PAYMENT);
    answer(PayView::DO_PAYMENT);

    EXPECT_EQ(calls, QStringList({"before", "undo", "before"}));
    EXPECT_EQ(service.count("/pay/payment"), 1);
    EXPECT_EQ(coins(), 200);
}

TEST_F(Pay, WithoutAKeyNothingIsPaidAndTheStudentMayTryAgain) {
    app.logIn(sample::student);
    open(sample::paidLesson);
    service.failNext("/pay/key", Fault::garble());
    confirm(sample::student.payPassword);
    answer(PayView::DO_PAYMENT);
    EXPECT_EQ(calls, QStringList({"before", "undo"}));

    LockScreenManager::UnLock();
    app.tap("确定");
    app.tap("确认支付");
    answer(PayView::DO_PAYMENT);
    EXPECT_EQ(coins(), 170);
}

TEST_F(Pay, LostPaymentIsReportedOnceAndNeitherRepeatedNorUndone) {
    app.logIn(sample::student);
    for (const auto &fault : {Fault::drop(), Fault::garble()}) {
        open(sample::paidLesson);
        calls.clear();
        service.clearLog();
        service.failNext("/pay/payment", fault);
        service.failNext("/pay/balance", Fault::refuse());
        confirm(sample::student.payPassword);
        answer(PayView::DO_PAYMENT);

        EXPECT_EQ(app.texts().count("确定"), 1);
        app.tap("确定");
        EXPECT_EQ(service.order(), QStringList({"/pay/key", "/pay/payment", "/pay/balance"}));
        EXPECT_EQ(calls, QStringList("before"));
        app.tapNamed("back");
    }
}

TEST_F(Pay, BalanceEqualToThePriceIsEnoughAndAnAbandonedOfferHearsNothing) {
    service.school().student(sample::student)->coins = sample::paidDemand.price - 0.01;
    app.logIn(sample::student);
    open({sample::paidDemand.id, QString("二次函数的图像与性质：从顶点式到实际问题中的最值，").repeated(2), 12}, false);
    EXPECT_TRUE(app.shows("去充值"));
    app.shot("pay-too-few-coins");
    app.tapNamed("back");

    service.school().student(sample::student)->coins = sample::paidDemand.price;
    open(sample::paidDemand, false);
    confirm(sample::student.payPassword);
    EXPECT_EQ(calls, QStringList("paid on PayView"));
    EXPECT_EQ(coins(), 0);
}

TEST_F(Pay, UnknownBalanceLeavesThePanelAsItIs) {
    app.logIn(sample::student);
    open(sample::dearLesson);
    app.tap("去充值");
    service.failNext("/pay/balance", Fault::drop());
    PayCenter::getCoin({.onFailure = PayCenter::OnFailure::SetUnknown});
    app.settle();
    EXPECT_TRUE(app.shows("获取中"));
    EXPECT_FALSE(app.shows("RMB"));

    app.tapNamed("back");
    EXPECT_TRUE(app.shows("￥200.00"));
    EXPECT_FALSE(NavManager::isShown());
}

TEST_F(Pay, RechargeInTheWebPageMakesTheLessonAffordable) {
    app.logIn(sample::student);
    open(sample::dearLesson, false);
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
    confirm(sample::student.payPassword);
    EXPECT_TRUE(app.shows("支付成功！"));
    EXPECT_EQ(coins(), 1);
}

TEST_F(Pay, CashOutShowsInTheWalletOnceItsPageIsClosed) {
    app.logIn(sample::student);
    tapThroughMeTab(app, {"余额"});
    app.tap("提现");
    ASSERT_TRUE(WebPages::waitFor("选择提现金额"));
    ASSERT_TRUE(WebPages::click("500元"));
    ASSERT_TRUE(WebPages::waitFor("余额不足"));
    ASSERT_TRUE(WebPages::click("50元"));
    ASSERT_TRUE(WebPages::waitFor("提现成功"));

    app.tapNamed("close");
    EXPECT_TRUE(app.shows("￥150.00"));
    app.tapNamed("back");
    EXPECT_TRUE(NavManager::isShown());
}

TEST_F(Pay, StudentWithoutAPayPasswordIsLedToTheSecurityMenu) {
    app.logIn(sample::freshStudent);
    open(sample::paidLesson);
    EXPECT_TRUE(app.shows("你还没有设置支付密码"));
    app.tap("确定");
    EXPECT_THAT(app.screens(), testing::ElementsAre("InfoView", "SetInfoView", "SecurityView"));
    EXPECT_FALSE(NavManager::isShown());
    EXPECT_FALSE(app.shows("我知道啦"));
    EXPECT_EQ(service.count("/pay/key"), 0);

    app.tapNamed("back");
    EXPECT_TRUE(app.shows("退出登录"));
    app.tapNamed("back");
    EXPECT_TRUE(app.shows("我的课程"));
    EXPECT_TRUE(NavManager::isShown());
    EXPECT_EQ(NavManager::menu().chosen(), Tab::Me);
}

} // namespace
