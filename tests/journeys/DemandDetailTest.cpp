/*
 * Drives the on-demand lesson's detail page as a student and as a guest, against a service that
 * the test controls. A test opens the page by taps or through open(), acts on it, and then
 * compares what is on show with the requests counted by the service and with the state kept in
 * ClientDataManager, NavManager and ExamData. A fault must be queued with failNext before the step
 * that sends the request it is meant for. Replays are left through leaveReplay(), whose returned
 * parameter tells where the replay began. Toasts have to fade before the same text is looked for
 * again.
 */
#include "journeys/DemandJourney.h"

#include "core/shell/ShareManager.h"
#include "exams/ExamData.h"
#include "platform/display/Stage.h"

using standin::Fault;
using testing::ElementsAre;

namespace {

class DemandDetail : public DemandJourney {};

TEST_F(DemandDetail, AFreeLessonIsRegisteredAndCountedOnceHoweverOftenItPlays) {
    app.logIn(sample::student);
    app.tap("点播");
    app.tap(sample::freeDemand.name);
    // Copied before the first play, because lesson() gives a reference to the service's own record
    // and its plays grow as the test goes on.
    const int plays = lesson(sample::freeDemand).plays;
    // Held until the end of the test: the page writes the new count into the parameter it was
    // given, and this handle must show the change.
    const auto item = ViewManager::top()->param();
    app.shot("demand-detail");
    EXPECT_TRUE(app.shows("￥0.00"));
    app.tap("分享");
    EXPECT_EQ(ShareManager::shareStr, sample::freeDemand.name);
    EXPECT_THAT(ShareManager::imgPath.toStdString(), testing::EndsWith("?account=wangxiaoyan&role=0&sex=1"));
    if (app.shows("分享到")) // the sheet has no counterpart on iOS
        app.tap("取消");

    app.tap("目录");
    app.shot("demand-detail-catalogue");
    app.drag({900, 1400}, {200, 1400});
    app.shot("demand-detail-unexplained");
    // The row reached by the sideways drag offers no rowPlay, and a tap on its text 播放 leaves the
    // detail on show instead of opening a replay.
    EXPECT_FALSE(app.showsNamed("rowPlay"));
    app.tapAt(app.positionOf("播放"));
    EXPECT_EQ(app.screen(), "DemandDetailView");
    // The label 3 is the third question and selectIndex counts from zero, so main must start the
    // replay at 2. The play control, used after that replay, starts at 0 again.
    app.tap("3");
    app.tapNamed("main");
    const auto replay = leaveReplay();
    EXPECT_EQ(replay["selectIndex"], 2);
    EXPECT_EQ(replay["explainedQuestions"].size(), 3);
    app.tapNamed("play");
    EXPECT_EQ(leaveReplay()["selectIndex"], 0);

    // Two replays have been opened by now, yet one registration and one count were sent. If plays
    // was 10, both the page and the opener's item must say 11, not 12.
    EXPECT_EQ(service.count(kRegister), 1);
    EXPECT_EQ(service.count(kCount), 1);
    EXPECT_TRUE(app.shows(QString("%1次点播").arg(plays + 1)));
    EXPECT_EQ(item["saleSum"], plays + 1);
    EXPECT_TRUE(ClientDataManager::lessonAppoint(sample::freeDemand, ClientDataManager::keyDemand));
    app.tapNamed("back");
    EXPECT_TRUE(NavManager::isShown());
}

TEST_F(DemandDetail, ARowPlayCountsButDoesNotRegister) {
    app.logIn(sample::student);
    open(sample::legacyDemand);
    app.tap("目录");
    app.tapNamed("rowPlay");
    leaveReplay();
    app.tapNamed("main");
    leaveReplay();
    // The counts are read after two replays, one from the row and one from main, so the second
    // adds neither another record nor another count.
    EXPECT_EQ(service.count(kAddRecord), 1);
    EXPECT_EQ(service.count(kCount), 1);
    EXPECT_EQ(service.count(kRegister), 0);
}

TEST_F(DemandDetail, AFreeRegistrationIsRepeatedSilentlyUntilAReplyEvenAfterItsDetail) {
    app.logIn(sample::student);
    open(sample::freeDemand);
    // Nine requests are dropped and the tenth gets through, which gives the 10 expected below. The
    // page is left before the clock moves on, so the repeats must not depend on it being open.
    service.failNext(kRegister, Fault::drop(), 9);
    app.tapNamed("main");
    leaveReplay();
    app.tapNamed("back");
    app.advance(2min);
    EXPECT_EQ(service.count(kRegister), 10);
    EXPECT_FALSE(app.shows(kNetworkAlert));
    EXPECT_TRUE(service.school().student(sample::student)->hasBought(sample::freeDemand));
    EXPECT_EQ(service.count(kCount), 1);
    EXPECT_TRUE(ClientDataManager::lessonAppoint(sample::freeDemand, ClientDataManager::keyDemand));
}

TEST_F(DemandDetail, EachFailedStepIsRepeatedByATap) {
    // The order matters: the loop below expects the failure on show at each turn to belong to the
    // step at hand, so that the tap takes that step's count from 1 to 2.
    const standin::Match steps[] = {"/rest/demand_record/list", "2200", kDetail, "1207"};
    app.logIn(sample::student);
    // Cleared after the login, so that requests sent while logging in do not enter the exact
    // counts below.
    service.clearLog();
    for (const auto &step : steps)
        service.failNext(step, Fault::drop());
    open(sample::legacyDemand);
    app.shot("demand-detail-error");
    for (const auto &step : steps) {
        EXPECT_EQ(service.count(step), 1);
        app.tap("加载失败");
        EXPECT_EQ(service.count(step), 2);
    }
    EXPECT_TRUE(app.showsNamed("teacher"));
}

TEST_F(DemandDetail, OddRecordsPlayNothing) {
    app.logIn(sample::student);
    // The first reply has no result at all, the second has a text where a record belongs. Both
    // arrive as answers, so this is not the path of a failed connection.
    for (const auto &reply : {Value::record(), Value::record({{"result", "none"}})}) {
        service.failNext(kDetail, Fault::answer(reply));
        open(sample::boughtDemand);
        EXPECT_TRUE(app.shows(kNothingToPlay));
        // The same words are expected again after the tap on main. Without the wait the first
        // toast could satisfy the second check.
        letToastsFade();
        app.tapNamed("main");
        EXPECT_TRUE(app.shows(kNothingToPlay));
        app.tapNamed("back");
        letToastsFade();
    }

    // A reference into the service's data, changed before open() because that builds the item from
    // this lesson and the page then asks the service about it.
    auto &bare = lesson(sample::freeDemand);
    bare.name = "通分与约分：从最大公因数、最小公倍数到异分母分数的加减";
    bare.introduction.clear();
    bare.explainedQuestions.clear();
    open(sample::freeDemand);
    const auto texts = app.texts();
    // Where the name is cut depends on its drawn width, so the title is found by its first five
    // characters. With the three dots chopped off, the rest must be a true beginning of the full
    // name.
    const auto title = std::ranges::find_if(texts, [](const QString &text) { return text.startsWith("通分与约分"); });
    ASSERT_NE(title, texts.end());
    EXPECT_TRUE(title->endsWith("...")) << "three full stops end a cut name, as in the lists";
    EXPECT_TRUE(bare.name.startsWith(title->chopped(3)));
    app.tapNamed("play");
    EXPECT_TRUE(app.shows(kNothingToPlay));
    app.shot("demand-detail-bare");
    EXPECT_TRUE(app.shows("该课程暂无介绍。"));
    // Covers all three openings in this test: a play that finds nothing to play is not counted.
    EXPECT_EQ(service.count(kCount), 0);
}

TEST_F(DemandDetail, APaperThatIsRefusedIsToldInTheServicesWordsOrInNone) {
    app.logIn(sample::student);
    for (const auto *words : {"试卷不存在", ""}) {
        service.failNext("/get_paper_info", Fault::answer(standin::failure(words)));
        open(sample::freeDemand);
        // The expectation turns with the reply: *words is the first character, so 试卷不存在 must be on
        // show when the service sent it and absent otherwise. The general text 加载习题出错! must stay
        // away in both turns.
        EXPECT_EQ(app.shows("试卷不存在"), *words != 0);
        EXPECT_FALSE(app.shows("加载习题出错!"));
        app.tapNamed("back");
        letToastsFade();
    }
}

TEST_F(DemandDetail, TheTeacherLineShowsTheYearsAsTheServiceWroteThem) {
    app.logIn(sample::student);
    const auto &teacher = service.school().teacherOf(lesson(sample::freeDemand));
    // An optional without a value means that the field is missing from the record, which is a
    // different case from a field holding a text. The text is not read as a number: 十余 must come
    // out as 十余年教龄.
    const std::pair<std::optional<QString>, QString> cases[] = {{{}, ""}, {"", ""}, {"3", "3"}, {"十余", "十余"}};
    for (const auto &[years, shown] : cases) {
        // Built anew for each case, so that a field set or removed in one turn does not carry over
        // into the next.
        auto record = standin::demandRecord(service.school(), lesson(sample::freeDemand), &student());
        if (years)
            record.set("yearsOfTeaching", *years);
        else
            record.remove("yearsOfTeaching");
        service.failNext(kDetail, Fault::answer(standin::success({{"result", record}})));
        open(sample::freeDemand);
        EXPECT_TRUE(app.shows(teacher.memberId + ' ' + teacher.name + ' ' + shown + "年教龄")) << shown.toStdString();
        app.tapNamed("back");
    }
}

TEST_F(DemandDetail, CollectingFollowsTheServiceAndSoDoesTheOpener) {
    int drops = 0;
    // The item goes in without collction and with an onBack that counts its calls. The function
    // refers to drops by reference, so drops has to outlive the pages opened here.
    const auto openFromCollection = [&] {
        const auto item = itemOf(sample::collectedDemand);
        item.remove("collction");
        item.set("onBack", Value::function({Owner::forever(), [&] { ++drops; }}));
        NavManager::pushOverBar("DemandDetailView", item);
        app.settle();
    };
    // Reads the mark kept on the app's side. The service's side is checked separately through
    // hasCollected, and the two must agree at the end.
    const auto isMarked = [] {
        return ClientDataManager::lessonAppoint(sample::collectedDemand, ClientDataManager::KeyColllection);
    };
    app.logIn(sample::student);
    service.failNext(kDetail, Fault::drop());
    openFromCollection();
    app.tapNamed("back");
    EXPECT_EQ(drops, 0) << "the service has not said that the lesson is no longer collected";

    openFromCollection();
    service.failNext("/rest/collection/remove", Fault::drop());
    app.tap("收藏");
    EXPECT_TRUE(app.shows("网络不好,请重试!"));
    letToastsFade();

    // Only "SUCCESS" does it: another reply shows nothing and changes nothing, and the next tap asks the same again.
    const QString kRemove = "/rest/collection/remove", kAdd = "/rest/collection/add";
    const std::pair<QString, Value> unsuccessful[] = {{"no code", Value::record()},
                                                      {"another code", standin::failure("busy")}};
    // The lesson starts out collected, so removing has to come first; its success is what makes
    // the next tap on the same control send an add.
    for (const auto &[route, doneText] : {std::pair{kRemove, QString("取消收藏!")}, {kAdd, QString("收藏成功!")}}) {
        if (route == kAdd) {
            service.failNext(kAdd, Fault::loseReply());
            app.tap("收藏");
            EXPECT_TRUE(app.shows("网络不好,请重试!"));
            letToastsFade();
        }
        const bool wasMarked = isMarked();
        for (const auto &[what, reply] : unsuccessful) {
            // Both counts are noted, so that the tap is shown to send the expected request and not
            // its opposite as well.
            const auto sent = std::pair(service.count(kAdd), service.count(kRemove));
            service.failNext(route, Fault::answer(reply));
            app.tap("收藏");
            EXPECT_EQ(std::pair(service.count(kAdd), service.count(kRemove)),
                      route == kAdd ? std::pair(sent.first + 1, sent.second) : std::pair(sent.first, sent.second + 1))
                << route.toStdString() << ", after the reply with " << what.toStdString() << " before it";
            for (const auto *toast : {"取消收藏!", "收藏成功!", "网络不好,请重试!"})
                EXPECT_FALSE(app.shows(toast)) << what.toStdString();
            EXPECT_EQ(isMarked(), wasMarked) << what.toStdString();
        }
        app.tap("收藏");
        EXPECT_TRUE(app.shows(doneText)) << "the same request again, answered";
        EXPECT_EQ(isMarked(), route == kAdd);
        if (route == kRemove)
            letToastsFade();
    }
    // For each route: one request without a usable reply, two with unsuccessful answers and one
    // that succeeds, 1 + 2 + 1 = 4.
    EXPECT_EQ(service.count(kAdd), 4);
    EXPECT_EQ(service.count(kRemove), 4);
    app.shot("demand-detail-collected");
    EXPECT_TRUE(student().hasCollected(sample::collectedDemand));
    EXPECT_TRUE(isMarked());
    app.tapNamed("back");
    // Removed and then added again, the lesson is collected when the page is left, so onBack does
    // not run. The next opening ends with it removed, and drops becomes 1.
    EXPECT_EQ(drops, 0);

    openFromCollection();
    app.tap("收藏");
    app.tapNamed("back");
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(student().hasCollected(sample::collectedDemand));
    EXPECT_FALSE(isMarked());
}

TEST_F(DemandDetail, SharesACardWhoseAddressIsEncoded) {
    // Set before the page opens, as the card's address is made from it. Unencoded, the & and =
    // would read as a second role parameter; they must become %26 and %3D, and the blank %20.
    service.school().teacherOf(lesson(sample::freeDemand)).account = "a&role=1 b";
    app.logIn(sample::student);
    app.tap("点播");
    app.tap(sample::freeDemand.name);
    app.tap("分享");
    EXPECT_THAT(ShareManager::imgPath.toStdString(), testing::EndsWith("?account=a%26role%3D1%20b&role=0&sex=1"));
    if (app.shows("分享到"))
        app.tap("取消");
}

TEST_F(DemandDetail, TheIosStatusStripTakesTheCoversColour) {
    // Reads one pixel five down from the window's top edge. The mask drops the alpha bits, so that
    // the value can be compared with a plain colour.
    const auto strip = [] { return stage().grab().pixel(700, 5) & RGB_MASK; };
    app.useDevice(Device::Profile::Ios, {768, 1024});
    app.logIn(sample::student);
    open(sample::freeDemand);
    EXPECT_EQ(strip(), app.colorAt({1000, 300}));
    app.tapNamed("back");
    EXPECT_EQ(strip(), StyleConfig::C6);
}

TEST_F(DemandDetail, TheCornerGoesBackOnlyForAReleaseNearItsPress) {
    app.logIn(sample::student);
    open(sample::freeDemand);
    // The two gestures bracket the permitted distance. This one is released 90 below its press and
    // must stay on the page; the next moves 20 across and 40 up, about 45 in all, and goes back.
    app.press({100, 100});
    app.moveTo({100, 190});
    app.release();
    app.settle();
    EXPECT_EQ(app.screen(), "DemandDetailView");

    app.press({170, 180}); // below a top bar's height, still in the corner
    app.moveTo({190, 140});
    app.release();
    app.settle();
    EXPECT_EQ(app.screens(), QStringList{"LessonView"});
}

TEST_F(DemandDetail, ItsTeacherLeadsBackToThePageThatOpenedIt) {
    app.logIn(sample::student);
    app.tap("老师");
    app.tap(sample::teacher.name);
    app.tap("点播");
    app.tap(sample::freeDemand.name);
    app.tapNamed("teacher");
    // The detail is gone and there is one TeacherDetailsView, not two: the tap returns to the page
    // underneath instead of opening another. That page still shows its on-demand lessons.
    EXPECT_THAT(app.screens(), ElementsAre("SearchTeacherView", "TeacherDetailsView"));
    EXPECT_TRUE(app.shows(sample::freeDemand.name));
    EXPECT_FALSE(NavManager::isShown());
}

TEST_F(DemandDetail, AGuestsEveryPlayIsCountedAndCollectingLeadsThroughTheLogin) {
    app.startAsGuest();
    open(sample::freeDemand);
    const int plays = lesson(sample::freeDemand).plays;
    app.shot("demand-detail-guest");
    EXPECT_FALSE(app.shows("分享"));
    service.failNext(kCount, Fault::drop());
    app.tapNamed("main");
    app.tap("确定");
    leaveReplay();
    app.tap("目录");
    app.tap("3");
    for (const auto *control : {"play", "rowPlay"}) {
        app.tapNamed(control);
        EXPECT_EQ(leaveReplay()["selectIndex"], 2);
    }
    // Three replays were opened, by main, play and rowPlay, and the service ends three higher
    // although the first count request was dropped. The page's own number rises by two: from 10,
    // the service holds 13 and the page reads 12.
    EXPECT_EQ(lesson(sample::freeDemand).plays, plays + 3);
    EXPECT_TRUE(app.shows(QString("%1次点播").arg(plays + 2)));
    EXPECT_EQ(service.lastBody(kCount)["accountID"], -1);
    EXPECT_FALSE(ClientDataManager::hasLesson(ClientDataManager::keyDemand));

    app.tap("收藏");
    logInByForm(sample::student.account, sample::student.password);
    // The login replaces the guest's screens by the student's and keeps the lesson open, asking
    // for its detail again under the new account.
    EXPECT_THAT(app.screens(), ElementsAre("LessonView", "DemandDetailView"));
    EXPECT_EQ(service.lastBody(kDetail)["accountId"], sample::student.id);
    EXPECT_FALSE(NavManager::isShown());
    app.tapNamed("main");
    leaveReplay();
    app.tapNamed("back");
    EXPECT_TRUE(app.shows("小学"));
    EXPECT_TRUE(NavManager::isShown());
}

TEST_F(DemandDetail, AGuestWhoBuysLandsOnTheTabEvenAfterACancelledTrial) {
    app.startAsGuest();
    open(sample::paidDemand);
    app.tapNamed("play");
    app.tap("取消");
    app.tap("立即购买");
    logInByForm(sample::student.account, sample::student.password);
    // Unlike collecting, buying does not come back to the detail after the login: the tab is the
    // one screen left, and the guest's paper is gone.
    EXPECT_THAT(app.screens(), ElementsAre("LessonView"));
    EXPECT_FALSE(ExamData::Data);
}

// Whichever paper is current when a guest leaves a lesson, none is afterwards.
TEST_F(DemandDetail, AGuestWhoLeavesALessonLeavesNoPaperBehind) {
    app.startAsGuest();
    open(sample::freeDemand);
    ASSERT_TRUE(ExamData::Data);
    // Puts a paper in place that the page did not load, so clearing on the way out cannot depend
    // on finding its own paper there.
    ExamData::setData(std::make_shared<ExamPaper>());
    app.tapNamed("back");
    EXPECT_FALSE(ExamData::Data);
}

TEST_F(DemandDetail, AGuestsLessonKeepsItsPaperUnderAnother) {
    app.startAsGuest();
    open(sample::freeDemand);
    // Kept to compare after the round trip through the teacher's page and a second detail of the
    // same lesson. The first detail, reached again by one step back, must find the very paper it
    // had.
    const auto paper = ExamData::Data;
    app.tapNamed("teacher");
    EXPECT_EQ(ViewManager::top()->param()["className"], "AppointLessonView");
    app.tap("点播");
    app.tap(sample::freeDemand.name);
    app.tapNamed("teacher");
    EXPECT_EQ(app.screen(), "NoLoginTeacherDetailsView");
    app.tapNamed("back");
    EXPECT_EQ(ExamData::Data, paper);
    app.tapNamed("main");
    EXPECT_EQ(service.count("2012"), 1);
}

} // namespace
