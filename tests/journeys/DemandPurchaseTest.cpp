#include "journeys/DemandJourney.h"

#include "account/LoginSession.h"
#include "core/shell/LockScreenManager.h"
#include "exams/ExamData.h"

using standin::Fault;
using testing::ElementsAre;

namespace {

class DemandPurchase : public DemandJourney {
protected:
    static constexpr auto kBuy = "立即购买";
    static constexpr auto kTrialUsed = "每节课只能试听一题";

    void openPaidLesson() {
        app.logIn(sample::student);
        open(sample::paidDemand);
    }

    void pay() {
        app.fill("请输入支付密码", sample::student.payPassword);
        app.tap("确认支付");
    }

    void buy() {
        app.tap(kBuy);
        pay();
    }

    void logOut() {
        LoginSession::logOut();
        app.settle();
    }

    // Needs the lesson's detail on show. The balance is compared with the sample student's
    // starting coins less one price, so a second call after reopening the detail would still
    // notice a second payment. Toasts have to fade before the main button is tapped.
    void expectOwnedForOnePayment() {
        EXPECT_TRUE(student().hasBought(sample::paidDemand));
        EXPECT_EQ(student().coins, sample::student.coins - sample::paidDemand.price);
        EXPECT_FALSE(app.shows(kBuy));
        letToastsFade();
        app.tapNamed("main");
        const auto replay = leaveReplay();
        EXPECT_EQ(replay["explainedQuestions"].size(), 3);
        EXPECT_FALSE(replay["payFunction"]);
    }
};

TEST_F(DemandPurchase, OneQuestionIsTriedAndTheOfferAtItsEndBuysTheRest) {
    openPaidLesson();
    app.shot("demand-detail-paid");
    app.tapNamed("play");
    EXPECT_EQ(leaveReplay()["explainedQuestions"].size(), 1);
    app.tapNamed("back");

    open(sample::paidDemand);
    app.tap("目录");
    app.tap("3");
    app.tapNamed("rowPlay");
    // The trial went to the replay that was just left, so question 3 is refused while question 1,
    // the one already tried, still plays to its end.
    EXPECT_TRUE(app.shows(kTrialUsed));
    app.shot("demand-detail-trial-used");
    app.tap("1");
    app.tapNamed("rowPlay");
    ASSERT_TRUE(app.waitFor("确定", 90s));
    app.tap("确定");
    EXPECT_THAT(app.screens(), ElementsAre("LessonView", "DemandDetailView", "PayView"));
    pay();
    // Playing question 1 again added no second play record.
    EXPECT_EQ(student().plays.size(), 1);
    expectOwnedForOnePayment();

    app.tapNamed("back");
    open(sample::paidDemand);
    expectOwnedForOnePayment();
    EXPECT_EQ(service.count(kRegister), 1);
    EXPECT_EQ(service.count(kCount), 1);
}

TEST_F(DemandPurchase, OnlyTheRecordThatTheServiceSendsBackUsesTheTrialUp) {
    openPaidLesson();
    // Three drops use up every attempt of one play: the count of 3 below shows that the app gives
    // up after the third. With no record stored, the trial is still free for question 5, whose
    // replay opens at index 5 - 1 = 4.
    service.failNext(kAddRecord, Fault::drop(), 3);
    app.tapNamed("play");
    leaveReplay();
    EXPECT_EQ(service.count(kAddRecord), 3);
    EXPECT_TRUE(student().plays.empty());

    app.tap("目录");
    app.tap("5");
    app.tapNamed("rowPlay");
    EXPECT_FALSE(app.shows(kTrialUsed));
    const auto replay = leaveReplay();
    EXPECT_EQ(replay["explainedQuestions"].size(), 1);
    EXPECT_EQ(replay["selectIndex"], 4) << "a question's own button names its place in the paper";
    EXPECT_EQ(student().plays.size(), 1);
    app.tap("1");
    app.tapNamed("rowPlay");
    EXPECT_TRUE(app.shows(kTrialUsed));
}

TEST_F(DemandPurchase, WithoutAPayPasswordTheSecurityMenuOpens) {
    app.logIn(sample::freshStudent);
    open(sample::paidDemand);
    app.tap(kBuy);
    app.tap("确定");
    EXPECT_THAT(app.screens(), ElementsAre("InfoView", "SetInfoView", "SecurityView"));
    // Counts can't be negative, so a sum of 0 rules out a payment and a registration at once.
    EXPECT_EQ(service.count("/pay/payment") + service.count(kRegister), 0);
}

TEST_F(DemandPurchase, BuyingAnotherLessonOnTopLeavesThisOneUnpaidAndWithItsPaper) {
    auto &other = lesson(sample::freeDemand);
    other.price = 5;
    // Sharing a teacher puts the other lesson in the list on that teacher's page, which is how it
    // gets opened on top of this detail.
    lesson(sample::paidDemand).teacherId = other.teacherId;
    openPaidLesson();
    const auto paper = ExamData::Data;
    app.tap(kBuy);
    app.tapNamed("back");
    app.tapNamed("teacher");
    app.tap("点播");
    app.tap(other.name);
    buy();
    // Two steps back: from the other lesson to the teacher's page, then to the first detail, which
    // must have its own paper in the static ExamData::Data again.
    app.tapNamed("back");
    app.tapNamed("back");

    EXPECT_TRUE(student().hasBought(other.id));
    EXPECT_EQ(service.count(kRegister), 1);
    EXPECT_TRUE(app.shows(kBuy));
    EXPECT_EQ(ExamData::Data, paper);
}

TEST_F(DemandPurchase, BuyingTheSameLessonOnTopOwnsItBeneathToo) {
    openPaidLesson();
    app.tapNamed("teacher");
    EXPECT_EQ(ViewManager::top()->param()["className"], "AppointLessonView");
    app.tap("点播");
    app.tap(sample::paidDemand.name);
    buy();
    app.tapNamed("back");
    app.tapNamed("back");
    expectOwnedForOnePayment();
}

TEST_F(DemandPurchase, ARegistrationIsRepeatedEverMoreSlowlyUntilAReplyAndNeverPaidAgain) {
    openPaidLesson();
    // Sends 1 to 4 are dropped and the fifth is answered. Send 1 comes with the purchase and send
    // 2 with the tap; the rest follow after 2, 4 and 8 seconds.
    service.failNext(kRegister, Fault::drop(), 4);
    buy();
    EXPECT_EQ(service.count(kRegister), 1);
    app.tap(kBuy);
    EXPECT_EQ(app.screen(), "DemandDetailView") << "the tap only sends the registration again, at once";
    EXPECT_EQ(service.count(kRegister), 2);
    for (const int pause : {2, 4, 8}) {
        app.advance(std::chrono::seconds(pause) - 100ms);
        // Just before each pause ends nothing new has gone out: 2 + 2/4 = 2, 2 + 4/4 = 3 and 2 +
        // 8/4 = 4 in integer division. The last 100 ms then release the next send.
        EXPECT_EQ(service.count(kRegister), 2 + pause / 4);
        app.advance(100ms);
    }
    EXPECT_EQ(service.count(kRegister), 5);
    EXPECT_FALSE(app.shows(kNetworkAlert));
    expectOwnedForOnePayment();
}

TEST_F(DemandPurchase, AnyRegistrationReplyEndsItAndTheNextOpeningTellsTheTruth) {
    openPaidLesson();
    service.failNext(kRegister, Fault::answer(standin::failure("busy")));
    buy();
    // A refusal is a reply too, so the app stops repeating, counts the purchase and marks the
    // lesson as owned on its own side until the detail is opened anew.
    EXPECT_EQ(service.count(kCount), 1);
    EXPECT_FALSE(app.shows(kBuy));
    EXPECT_TRUE(ClientDataManager::lessonAppoint(sample::paidDemand, ClientDataManager::keyDemand));

    app.tapNamed("back");
    open(sample::paidDemand);
    EXPECT_TRUE(app.shows(kBuy)) << "the service holds no registration";
}

TEST_F(DemandPurchase, AnUnansweredRegistrationOutlivesItsDetailAndItsGuardToo) {
    openPaidLesson();
    // The sends at 0, 1 and 3 seconds are lost, two of them after the detail has closed. The
    // fourth, set off by the tap in the new detail, gets through without a second payment.
    service.failNext(kRegister, Fault::drop(), 3);
    buy();
    app.tapNamed("back");
    app.advance(1s);
    app.advance(2s);
    EXPECT_EQ(service.count(kRegister), 3);
    EXPECT_FALSE(LockScreenManager::isLocked()) << "no detail waits for it";

    open(sample::paidDemand);
    EXPECT_TRUE(app.shows(kBuy)) << "the service holds no registration yet";
    app.tap(kBuy);
    EXPECT_EQ(app.screen(), "DemandDetailView") << "the tap only sends the registration again, at once";
    EXPECT_EQ(service.count(kRegister), 4);
    EXPECT_EQ(service.count("/pay/payment"), 1);
    EXPECT_EQ(service.count(kCount), 1) << "the detail on show counts in place of the one that closed";
    expectOwnedForOnePayment();
}

// A registration is sent with the ids of its own student's session, and waits while another student's lasts.
TEST_F(DemandPurchase, ARegistrationWaitsForTheStudentWhoPaid) {
    // The second student must not own the lesson already, or no buy button would appear for them.
    service.school().student(sample::secondStudent)->purchases.clear();
    for (const auto &account : {sample::student, sample::secondStudent})
        service.school().student(account)->guide = "%7B%22m_do_set_headImg%22%3A1%7D"; // the head hint seen
    openPaidLesson();
    service.failNext(kRegister, Fault::drop());
    buy();
    app.tapNamed("back");
    logOut();
    logInByForm(sample::secondStudent.account, sample::secondStudent.password, sample::student.account);
    app.advance(30s);
    EXPECT_EQ(service.count(kRegister), 1);
    open(sample::paidDemand);
    app.tap(kBuy);
    EXPECT_EQ(app.screen(), "PayView") << "another student's lesson is not paid for";

    app.tapNamed("back");
    app.tapNamed("back");
    logOut();
    logInByForm(sample::student.account, sample::student.password, sample::secondStudent.account);
    // The pending registration leaves as soon as its payer is back. The filter by account id then
    // shows that both sends, the lost one and this one, carried the payer's id.
    EXPECT_EQ(service.count(kRegister), 2);
    EXPECT_EQ(service.count({kRegister, "accountID", sample::student.id}), 2);
    EXPECT_EQ(service.count(kCount), 1) << "counted with no detail open";
    open(sample::paidDemand);
    expectOwnedForOnePayment();
}

} // namespace
