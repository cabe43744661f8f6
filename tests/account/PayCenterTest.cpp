/*
 * Drives the coin balance, orders and payment pages against a local service whose replies can be
 * made to fail. The fixture signs a student in and counts the balance events. A test typically
 * arms a fault, starts a fetch or an order, lets the app settle and then compares the balance, the
 * events and the requests received. PayCenter is used through static calls, so each test begins
 * with a new Init.
 */
#include "account/PayCenter.h"

#include "account/WalletPage.h"
#include "core/shell/AlertManager.h"
#include "core/shell/LockScreenManager.h"
#include "standin/routes/Payment.h"
#include "support/Journey.h"
#include "support/WebPages.h"

namespace {

using standin::Fault;

// An unforced fetch, which may be skipped when the last one was recent. If it fails, the balance
// becomes unknown.
constexpr PayCenter::Fetch kCasual{.must = false, .onFailure = PayCenter::OnFailure::SetUnknown};

class CoinAccount : public Journey {
protected:
    void SetUp() override {
        app.startEmpty();
        // Subscribed before init(), whose own fetch therefore already counts: tests start with
        // changes at 1.
        PayCenter::Dis.on(PayCenter::COIN_CHANGE, &listener, [this] { ++changes; });
        init(sample::student);
    }

    // Also called inside tests, to switch to another student or to pick up a changed account name.
    void init(const sample::Account &account) {
        PayCenter::Init(service.school().student(account)->account, service.school().signIn(account),
                        Value::record({{"rechargeUrl", service.url("/pay/recharge")},
                                       {"seachBalanceInfoUrl", service.url("/pay/balance")},
                                       {"updatePaymentInfoUrl", service.url("/pay/retired")},
                                       {"updatePaymentInfoUrlV2", service.url("/pay/payment")},
                                       {"getKeyUrl", service.url("/pay/key")}}));
        app.settle();
    }

    void fetch(PayCenter::Fetch how = {}) {
        PayCenter::getCoin(how);
        app.settle();
    }

    // Does not settle, so that a test can place a second order or start a fetch while this one is
    // under way.
    void order(const sample::Offer &offer, const Callback<> &onLost = {}) {
        auto &school = service.school();
        PayCenter::doCost({school.teacherOf(*school.course(offer)).account, QString::number(offer.id),
                           QString::number(offer.price), "2", sample::student.payPassword},
                          onLost);
    }

    Owner listener;
    int changes = 0;
};

TEST_F(CoinAccount, BalanceFollowsTheReply) {
    // The rows build on each other. A refusal or a non-numeric amount keeps the 12.5 of the first
    // row, while a reply that is not JSON resets it to 0. White space around the JSON does no
    // harm.
    const std::pair<QString, double> cases[] = {
        {R"({"retCode":"SUCCESS","data":12.5})", 12.5},   {R"({"retCode":"ERROR","data":3})", 12.5},
        {R"({"retCode":"SUCCESS","data":"many"})", 12.5}, {"<html>", 0},
        {"{\"retCode\":\"SUCCESS\",\"data\":7}\n", 7},    {" {\"retCode\":\"SUCCESS\",\"data\":8}", 8},
    };
    for (const auto &[reply, balance] : cases) {
        changes = 0;
        service.failNext(Fault::answer(standin::Reply::text(reply)));
        fetch();
        EXPECT_EQ(PayCenter::NowCoin, balance) << reply.toStdString();
        // The event comes once per fetch, even when the balance stays the same.
        EXPECT_EQ(changes, 1);
    }
}

TEST_F(CoinAccount, CasualFetchesKeepThirtySecondsApart) {
    app.advance(20s);
    // Only 20 seconds after the fetch of init(), so it is skipped and changes stays at 1.
    fetch(kCasual);
    EXPECT_EQ(changes, 1);
    fetch();
    app.advance(10s);
    // Now 30 seconds after init() but only 10 after the forced fetch. It goes through, so the
    // pause counts from the last casual or initial fetch.
    fetch(kCasual);
    EXPECT_EQ(changes, 3) << "a forced fetch does not restart the pause";
    fetch(kCasual);
    EXPECT_EQ(service.count("/pay/balance"), 3);
}

TEST_F(CoinAccount, FailedFetchIsRetriedOrLeavesTheBalanceUnknown) {
    // The first refusal serves the fetch that gives up silently, the second the default fetch,
    // which shows an alert. Confirming that repeats the request, and this time it succeeds.
    service.failNext("/pay/balance", Fault::refuse(), 2);
    fetch({.onFailure = PayCenter::OnFailure::SetUnknown});
    EXPECT_FALSE(PayCenter::isBalanceKnown());
    EXPECT_FALSE(AlertManager::isShowing());

    fetch();
    app.tap("确定");
    EXPECT_EQ(PayCenter::NowCoin, sample::student.coins);
}

TEST_F(CoinAccount, AnotherStudentNeverSeesTheFormerBalance) {
    // The first student's reply is held back until the second has signed in. The second student's
    // own fetch fails, so any balance other than 0 could only come from the late reply.
    service.failNext(Fault::hang());
    fetch();
    service.failNext(Fault::answer(standin::failure("busy")));
    init(sample::secondStudent);
    service.release();
    app.settle();
    EXPECT_EQ(PayCenter::NowCoin, 0);
}

TEST_F(CoinAccount, OrderThatStillWaitsForItsKeyIsReplaced) {
    order(sample::paidLesson);
    // Placed before the app settles, while the first order has no key yet. Only this one may reach
    // the till and be charged.
    order(sample::paidDemand);
    app.settle();

    EXPECT_EQ(PayCenter::NowCoin, sample::student.coins - sample::paidDemand.price);
    const auto &opened = service.state<standin::Till>().opened;
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].keys().join(' '), "beneAccount account token sn payCode productCode price securityCode");
    EXPECT_EQ(service.lastBody("/pay/payment").size(), 2);
}

TEST_F(CoinAccount, PaymentWithoutAnAnswerTellsNoOutcomeAndAlertsOnlyWhileAFetchRetries) {
    QStringList heard;
    // The event name is captured by value because the loop variable is gone by the time the
    // handler runs.
    for (const QString event : {PayCenter::PAYMENT_SUCCESS, PayCenter::PAYMENT_FAIL, PayCenter::NET_ERROR})
        PayCenter::Dis.on(event, &listener, [&heard, event] { heard << event; });
    const struct {
        standin::Match step;
        Fault fault;
        QStringList heard;
    } cases[] = {
        {"/pay/key", Fault::drop(), {"net_error", "lost"}},
        {"/pay/key", Fault::garble(), {"net_error", "lost"}},
        {"/pay/payment", Fault::drop(), {"net_error", "lost"}},
        {"/pay/payment", Fault::garble(), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(&c - cases);
        // Restores a known balance, which the case before may have left unknown.
        fetch();
        heard.clear();
        service.failNext(c.step, c.fault);
        // Locked by hand, so that the check below shows that the payment's end unlocks the screen.
        LockScreenManager::Lock();
        order(sample::paidLesson, {&listener, [&heard] { heard << "lost"; }});
        app.settle();
        EXPECT_EQ(heard, c.heard);
        EXPECT_FALSE(AlertManager::isShowing());
        EXPECT_FALSE(LockScreenManager::isLocked());
        EXPECT_EQ(PayCenter::isBalanceKnown(), c.heard.isEmpty());
    }
    // None of the four cases may have taken coins at the service.
    EXPECT_EQ(service.school().student(sample::student)->coins, sample::student.coins);

    // With a default fetch still unanswered, the same lost key request does bring up the alert,
    // and confirming it sends exactly one more balance request.
    service.failNext("/pay/balance", Fault::hang());
    fetch();
    service.failNext("/pay/key", Fault::drop());
    order(sample::paidLesson);
    app.settle();
    ASSERT_TRUE(AlertManager::isShowing());
    const int fetches = service.count("/pay/balance");
    app.tap("确定");
    EXPECT_EQ(service.count("/pay/balance"), fetches + 1);
    // Lets the held reply go, so that nothing is outstanding when the test ends.
    service.release();
    app.settle();
}

TEST_F(CoinAccount, LateBalanceDoesNotUnlockARunningPayment) {
    service.failNext("/pay/payment", Fault::hang());
    LockScreenManager::Lock();
    order(sample::paidLesson);
    // This fetch completes while the payment hangs, and must leave the payment's lock in place.
    fetch();
    EXPECT_TRUE(LockScreenManager::isLocked());
    service.release();
    app.settle();
}

TEST_F(CoinAccount, PageLearnsTheAccountAndGetsTheWholeScreenOnRequest) {
    // Unless escaped, "&" would start a new parameter and "#" would cut the address off, and the
    // page would not learn the account.
    service.school().student(sample::student)->account = "a&close=1#@b";
    init(sample::student);
    PayCenter::CallWebPage(PayCenter::RECHARGE_URL);
    ASSERT_TRUE(WebPages::waitFor("￥200.00"));
    EXPECT_GT(WebView::topmost()->viewport().top(), 0);

    // The empty icon keeps the browser from asking the service for a favicon.
    service.get("/promotion", [](const auto &) { return standin::Reply::html("<link rel=icon href=data:,>sale"); });
    PayCenter::CallWebPage(service.url("/promotion?divodar11111111111111"));
    ASSERT_TRUE(WebPages::waitFor("sale"));
    EXPECT_FALSE(service.requests("/promotion").back().hasQuery("token"));
    // The recharge page left room above it, whereas this address starts at the very top and shows
    // no close button.
    EXPECT_EQ(WebView::topmost()->viewport().top(), 0);
    EXPECT_FALSE(app.showsNamed("close"));
}

TEST_F(CoinAccount, PageThatFailsOffersALinkThatClosesIt) {
    service.failNext("/pay/recharge", Fault::refuse());
    PayCenter::CallWebPage(PayCenter::RECHARGE_URL);
    ASSERT_TRUE(WebPages::waitFor("网络连接失败"));
    ASSERT_TRUE(WebPages::click("网络连接失败"));
    // The count was 1 after the setup, so closing the page must bring exactly one more balance
    // event.
    EXPECT_TRUE(runUntil([&] { return changes == 2; }));
    EXPECT_FALSE(WebView::topmost());

    // The address goes into the page's markup and must be escaped, or its quote and bracket would
    // end the attribute early.
    EXPECT_FALSE(WalletPage::errorMarkup(R"(http://host/?"><script>)").contains("<script>"));
}

} // namespace
