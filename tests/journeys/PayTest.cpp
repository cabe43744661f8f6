#include "account/PayView.h"
#include "core/shell/AlertManager.h"
#include "core/shell/NavManager.h"
#include "platform/display/Stage.h"
#include "support/Journey.h"
#include "support/MeTabTaps.h"
#include "support/WebPages.h"

namespace {

using standin::Fault;

// The test plays the opener, one with no work of its own. PaidBookingTest.cpp pays through the lesson detail.
class Pay : public Journey {
protected:
    void open(const sample::Offer &offer) {
        auto &school = service.school();
        PayView::open({.price = offer.price,
                       .account = school.teacherOf(*school.course(offer)).account,
                       .lessonId = offer.id,
                       .examName = offer.name,
                       .onPaid = {&opener, [this] { calls << "paid on " + app.screen(); }}});
        app.settle();
    }

    void confirm(const QString &password) {
        app.fill("请输入支付密码", password);
        app.tap("确认支付");
    }

    double coins() { return service.school().student(sample::student)->coins; }

    Owner opener;
    QStringList calls;
};

TEST_F(Pay, BalanceEqualToThePriceIsEnoughAndAnAbandonedOfferHearsNothing) {
    service.school().student(sample::student)->coins = sample::paidDemand.price - 0.01;
    app.logIn(sample::student);
    open({sample::paidDemand.id, QString("二次函数的图像与性质：从顶点式到实际问题中的最值，").repeated(2), 12});
    EXPECT_TRUE(app.shows("去充值"));
    app.shot("pay-too-few-coins");
    app.tapNamed("back");

    service.school().student(sample::student)->coins = sample::paidDemand.price;
    open(sample::paidDemand);
    confirm(sample::student.payPassword);
    EXPECT_EQ(calls, QStringList("paid on PayView"));
    EXPECT_TRUE(NavManager::isShown());
    EXPECT_EQ(coins(), 0);
}

// Its lines break at the column, as on a phone, and are drawn three quarters as wide from its left edge.
TEST_F(Pay, OnATabletALongLessonNameKeepsItsShapeInItsColumn) {
    app.useDevice(Device::Profile::Ios, {768, 1024});
    app.logIn(sample::student);
    const QString name = QString("从顶点式到实际问题中的最值：二次函数，").repeated(3);
    open({sample::paidDemand.id, name, 12});
    const qreal drawnCentre = 300 + stage().aspectCorrection().width() * (qorin::AppWidth - 60 - 300) / 2;
    EXPECT_NEAR(app.positionOf(name.left(20)).x(), drawnCentre, 30);
}

// The rows below the name keep their height of 120 and move down by its lines after the first.
TEST_F(Pay, ALongNameShowsWholeAndMovesTheRowsBelowDown) {
    app.logIn(sample::student);
    const QString longName = QString("从顶点式到实际问题中的最值：二次函数，").repeated(3);
    std::vector<QPointF> offsets; // of the name's middle and of the price row, from the name row
    for (const auto &name : {QString("二次函数"), longName}) {
        open({sample::paidDemand.id, name, 12});
        ASSERT_TRUE(app.shows(name));
        const qreal nameRow = app.positionOf("课程名称").y();
        offsets.emplace_back(app.positionOf(name).y() - nameRow, app.positionOf("课程价格").y() - nameRow);
        EXPECT_NEAR(app.positionOf("账户余额").y() - nameRow, offsets.back().y() + 120, 1);
        EXPECT_TRUE(app.shows("确认支付"));
        if (name == longName)
            app.shot("pay-long-name");
        app.tapNamed("back");
    }
    EXPECT_NEAR(offsets[0].y(), 120, 1);
    const qreal extraLines = 2 * (offsets[1].x() - offsets[0].x());
    EXPECT_GT(extraLines, 80);
    // to within what the text's counter-scale on a screen of another shape moves its middle
    EXPECT_NEAR(offsets[1].y() - offsets[0].y(), extraLines, extraLines / 10);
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

TEST_F(Pay, UnknownBalanceIsNoAmountAndNoShortfall) {
    app.logIn(sample::student);
    service.failNext("/pay/balance", Fault::hang());
    open(sample::paidDemand);
    service.failNext("/pay/balance", Fault::drop());
    PayCenter::getCoin({.onFailure = PayCenter::OnFailure::SetUnknown});
    app.settle();
    EXPECT_TRUE(app.shows("获取失败"));
    EXPECT_FALSE(app.shows("￥-1.00"));
    EXPECT_FALSE(app.shows("余额不足，请先充值"));
    service.release();
    app.settle();
    EXPECT_TRUE(app.shows("￥200.00"));
    EXPECT_FALSE(app.shows("去充值")) << "the panel goes with the balance that came";
    confirm(sample::student.payPassword);
    EXPECT_EQ(calls, QStringList("paid on PayView"));
    EXPECT_EQ(coins(), sample::student.coins - sample::paidDemand.price);
}

// The me tab fetches the balance at every screen removal, so that a fetch may well fail while a payment is out.
TEST_F(Pay, ABalanceFetchThatFailsDuringAPaymentLeavesItsOutcomeToCome) {
    app.logIn(sample::student);
    open(sample::paidDemand);
    service.failNext("/pay/payment", Fault::hang());
    confirm(sample::student.payPassword);
    service.failNext("/pay/balance", Fault::drop());
    PayCenter::getCoin({.onFailure = PayCenter::OnFailure::SetUnknown});
    app.settle();
    EXPECT_FALSE(AlertManager::isShowing());

    service.release();
    app.settle();
    EXPECT_EQ(service.count("/pay/payment"), 1);
    EXPECT_TRUE(app.shows("支付成功！"));
    EXPECT_EQ(calls, QStringList("paid on PayView"));
    EXPECT_EQ(app.screen(), "LessonView");
    EXPECT_EQ(coins(), sample::student.coins - sample::paidDemand.price);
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

} // namespace
