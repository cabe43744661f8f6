#include "exams/ExamLoader.h"

#include "core/base/LanguageManager.h"
#include "core/shell/LockScreenManager.h"
#include "exams/ExamData.h"
#include "exams/QuestionPager.h"
#include "platform/data/Zip.h"
#include "platform/device/Storage.h"
#include "standin/school/Clips.h"
#include "support/Journey.h"
#include "support/ProbeView.h"

using standin::Fault;
using enum ExamLoader::Purpose;

namespace {

// The same calls exist under two paths. A request goes to the first one at first and to the web
// API after a failure, so the path in the log tells which host was asked.
const QString kService = "/svc/rest/flash_examine/";
const QString kWebApi = "/rest/flash_examine/";
const QString kErrorBox = "加载失败";
// The package with the phone layout; the tablet layout has the same name with "_1" before the
// ending.
const QString kPhoneFile = "examRes/" + sample::fractionsPaper + ".zip";

class PaperLoading : public Journey {
protected:
    void SetUp() override {
        ProbeView::registerAs({"Host"});
        app.logIn(sample::student);
    }

    // Opens a screen that loads the fractions paper, unless the options name another.
    void load(ExamLoader::Options options) {
        app.push("Host");
        // Cleared once the screen is open, so that only the loader's requests are counted.
        service.clearLog();
        auto *const screen = ViewManager::top();
        options.paperId = options.paperId ? options.paperId : sample::fractionsPaper;
        options.lessonId = options.lessonId ? options.lessonId : sample::freeLesson.id;
        // Both callbacks belong to the screen, not to the test, so that a load left behind with
        // its screen does not report into a later one.
        options.onLoaded = {screen, [this](const Ref<ExamPaper> &paper) { loaded = paper; }};
        options.onFailed = {screen, [this] { ++failures; }};
        // Reset for each load, unlike `failures`, which adds up over all loads of a test.
        loaded = nullptr;
        loader = screen->add<ExamLoader>(options);
        loader->start();
        app.settle();
    }

    void leave() {
        ViewManager::removeView(ViewManager::top());
        app.settle();
    }

    void confirmAlert() {
        ASSERT_TRUE(app.shows(LanguageManager::getString("httpManagerNetError")));
        app.tap("确定");
    }

    Ref<ExamLoader> loader;
    Ref<ExamPaper> loaded;
    int failures = 0;
};

TEST_F(PaperLoading, LongIdsComeWithAPackageAndShortOnesInOneReply) {
    // Holds the package back, so that the ring can be seen at 0% before it arrives.
    service.failNext("/get_mobile_flash", Fault::delay(2s));
    load({.id = 77});
    EXPECT_TRUE(app.shows("0%"));
    app.advance(2s);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(app.shows("载入中"));
    EXPECT_EQ(service.order(), (QStringList{kService + "get_paper_info", kService + "get_mobile_flash"}));
    EXPECT_EQ(service.lastBody("/get_mobile_flash")["lesson_id"], 77);
    EXPECT_EQ(loaded->questions.at(4)->pageClip->width(), 1080);

    load({.purpose = DemandDetail, .paperId = "1234567890"});
    // A short id needs a single request, which brings paper and questions together.
    EXPECT_EQ(service.order(), QStringList{"1207"});
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded, ExamData::Data);
    // The second clip is drawn at 0.88 of the page's width, 950.4 units.
    EXPECT_DOUBLE_EQ(loaded->questions.at(0)->pageClip1->width(), 0.88 * 1080);
}

TEST_F(PaperLoading, StoredPackageIsReusedAndItsGapsLeaveOnlyThoseQuestionsEmpty) {
    const auto clip = standin::questionClip({.stem = "题目"}, 1, standin::Layout::Phone);
    // Question 1 is found despite its other ending, 2 has no entry, 3 cannot be read, 4 is in
    // order, and 00050 is not taken for question 5.
    Storage::write(kPhoneFile,
                   Zip::write({{"0001.png", clip}, {"0003.svg", "no clip"}, {"0004.svg", clip}, {"00050.svg", clip}}));
    load({});
    EXPECT_EQ(service.order(), QStringList{kService + "get_paper_info"});
    ASSERT_TRUE(loaded);
    std::vector<bool> built;
    for (const auto &question : loaded->questions)
        built.push_back(question->pageClip != nullptr);
    EXPECT_THAT(built, testing::ElementsAre(true, false, false, true, false));
}

TEST_F(PaperLoading, AnOnDemandQuestionWithoutAPageGetsNoBoardEither) {
    const auto clip = [](standin::Layout layout) { return standin::questionClip({.stem = "题目"}, 1, layout); };
    // Question 2 is missing from the phone package but present in the tablet one. Both of its
    // clips must then exist and be empty, so that no board appears without its page.
    Storage::write(kPhoneFile, Zip::write({{"0001.svg", clip(standin::Layout::Phone)}}));
    Storage::write(
        "examRes/" + sample::fractionsPaper + "_1.zip",
        Zip::write({{"0001.svg", clip(standin::Layout::Tablet)}, {"0002.svg", clip(standin::Layout::Tablet)}}));
    load({.purpose = DemandDetail});
    ASSERT_TRUE(loaded);
    const auto &questions = loaded->questions;
    EXPECT_DOUBLE_EQ(questions.at(0)->pageClip1->width(), 0.88 * 1080);
    for (const auto &clip : {questions.at(1)->pageClip, questions.at(1)->pageClip1}) {
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->naturalSize().isEmpty());
    }
}

TEST_F(PaperLoading, AStoredPackageThatIsNoArchiveIsFetchedAgain) {
    Storage::write(kPhoneFile, "no archive");
    load({.purpose = DemandDetail});
    // The useless file is deleted at once, but the download waits until the student taps the error
    // box.
    EXPECT_FALSE(Storage::exists(kPhoneFile));
    EXPECT_EQ(service.count("/get_mobile_flash"), 0);
    app.tap(kErrorBox);
    EXPECT_EQ(service.count("/get_mobile_flash"), 1);
    EXPECT_TRUE(loaded);
}

TEST_F(PaperLoading, EmptyPackagesAreAskedForAgainAndACorruptOneShowsTheErrorBox) {
    // Three empty replies are each followed by a new request; the fourth reply has content that is
    // no archive and ends the attempts. Only the first request goes to the first host, and the one
    // after the error box stays with the web API.
    service.failNext("/get_mobile_flash", Fault::empty(), 3);
    service.failNext("/get_mobile_flash", Fault::garble());
    load({});
    app.advance(2s);
    EXPECT_EQ(service.order(),
              (QStringList{kService + "get_paper_info", kService + "get_mobile_flash", kWebApi + "get_mobile_flash",
                           kWebApi + "get_mobile_flash", kWebApi + "get_mobile_flash"}));
    EXPECT_FALSE(Storage::exists(kPhoneFile));
    EXPECT_FALSE(app.shows("载入中"));
    app.tap(kErrorBox);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(service.order().last(), kWebApi + "get_mobile_flash");
}

TEST_F(PaperLoading, PaperIdCannotNameAFileElsewhere) {
    // Joined to the folder, this id would lead to the file of another paper. Neither loading nor
    // removing may touch that file.
    const QString id = "../examRes/other-paper";
    Storage::write("examRes/other-paper.zip", "kept");
    // The service must know the paper by this id, or the load would already end for want of a
    // paper.
    service.school().paper(sample::fractionsPaper)->id = id;
    load({.paperId = id});
    ExamPackage{id}.remove();
    EXPECT_TRUE(app.shows(kErrorBox));
    EXPECT_EQ(service.count("/get_mobile_flash"), 0);
    EXPECT_TRUE(Storage::exists("examRes/other-paper.zip"));
}

TEST_F(PaperLoading, ClassEntryShowsItsRingWhileItReadsTheStoredPackages) {
    const auto lesson = QString::number(sample::freeLesson.id);
    for (const auto layout : {standin::Layout::Phone, standin::Layout::Tablet}) {
        const auto clip = standin::questionClip({.stem = "题目"}, 1, layout);
        // For a class entry the files are named after the lesson, not the paper.
        Storage::write("examRes/" + lesson + (layout == standin::Layout::Phone ? "" : "_1") + ".zip",
                       Zip::write({{"0001.svg", clip}}));
    }
    // With onPaper set the loader stops once it has the paper and goes on when proceed is called.
    load({.purpose = ClassEntry, .onPaper = {Owner::forever(), [] {}}});
    loader->proceed();
    // Looked at before settle, while the stored packages are still being read.
    EXPECT_TRUE(app.shows("0%"));
    app.settle();
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(app.shows("载入中"));
    EXPECT_FALSE(loaded->questions.at(0)->dataClip_pad.isEmpty());
    EXPECT_EQ(service.order(), QStringList{kService + "get_paper_info"});
}

TEST_F(PaperLoading, AnAbandonedLoadIsNeitherKeptNorMistakenForTheNext) {
    const auto record = Value::record();
    // The first load never gets its package before its screen is left. Its answer is released only
    // during the second load, which asks for another paper with the same keeper.
    service.failNext("/get_mobile_flash", Fault::hang());
    load({.paperId = sample::longPaper, .keeper = record});
    leave();
    EXPECT_FALSE(app.shows("载入中"));

    // Reuse is allowed, but the abandoned load has left nothing in the keeper, so this one has to
    // fetch.
    load({.keeper = record, .reuseKept = true});
    service.release();
    app.advance(1s);
    ASSERT_TRUE(loaded);
    // Five questions show that it is the fractions paper and not the late answer.
    EXPECT_EQ(loaded->questions.size(), 5u);

    // The clips outlive the screen that showed them.
    ViewManager::top()->add<QuestionPager>(loaded->questions, PagerOptions{.height = 1000})->show();
    leave();
    load({.keeper = record, .reuseKept = true});
    // This time the keeper holds the paper, and no request is made.
    EXPECT_EQ(service.count(), 0);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->questions[0]->pageClip->width(), 1080);
}

TEST_F(PaperLoading, WithoutAPaperTheStudentIsToldAndTheLoadEnds) {
    load({.paperId = "no-such-paper"});
    // When the first host knows no such paper the web API is asked too; with DemandDetail, below,
    // one request is all.
    EXPECT_EQ(service.order(), (QStringList{kService + "get_paper_info", kWebApi + "get_paper_info"}));
    EXPECT_TRUE(app.shows("没有找到这份试卷"));

    load({.purpose = DemandDetail, .paperId = "no-such-paper"});
    EXPECT_EQ(service.count(), 1);

    service.failNext("1207", Fault::answer(Value::record()));
    load({.paperId = "7001"});
    EXPECT_FALSE(app.shows("加载习题出错!")) << "a reply without words shows none";
    // One failure for each of the three loads.
    EXPECT_EQ(failures, 3);
    EXPECT_FALSE(ExamData::Data);
    EXPECT_FALSE(app.shows("加载习题出错!")) << "a reply without words is told in none";

    service.failNext("/get_paper_info", Fault::answer(standin::failure("")), 2);
    load({.purpose = DemandDetail});
    EXPECT_EQ(failures, 4);
    EXPECT_FALSE(app.shows("加载习题出错!"));
}

TEST_F(PaperLoading, ClassEntryGoesOnWithoutAPaperWhenItHasStoredThePackage) {
    const auto lesson = QString::number(sample::freeLesson.id);
    for (const auto *suffix : {"", "_1"})
        Storage::write("examRes/" + lesson + suffix + ".zip", Zip::write({{"0001.svg", "<svg/>"}}));
    load({.purpose = ClassEntry, .paperId = "no-such-paper"});
    ASSERT_TRUE(loaded);
    // The stored packages are enough to enter the class: a paper without questions is delivered
    // and nothing counts as a failure.
    EXPECT_TRUE(loaded->questions.empty());
    EXPECT_EQ(loaded, ExamData::Data);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(app.shows("没有找到这份试卷"));
}

TEST_F(PaperLoading, ClassEntryTurnsToTheWebApiHostAfterEachAlert) {
    // Two of the three faults raise an alert. The dropped paper request is confirmed and goes to
    // the web API. The empty tablet package is asked for again there without an alert; that
    // request is dropped, and the second confirmation repeats it on the same host.
    service.failNext("/get_paper_info", Fault::drop());
    service.failNext("/get_paper_flash", Fault::empty());
    service.failNext("/get_paper_flash", Fault::drop());
    load({.purpose = ClassEntry});
    confirmAlert();
    confirmAlert();
    app.advance(1s);
    ASSERT_TRUE(loaded);
    // Each new kind of request starts with the first host again, whatever happened to the one
    // before.
    EXPECT_EQ(service.order(),
              (QStringList{kService + "get_paper_info", kWebApi + "get_paper_info", kService + "get_mobile_flash",
                           kService + "get_paper_flash", kWebApi + "get_paper_flash", kWebApi + "get_paper_flash"}));
    EXPECT_EQ(Storage::list("examRes"), (QStringList{"1003.zip", "1003_1.zip"}));
}

TEST_F(PaperLoading, ReviewWaitsAfterThePaperAndAsksTheWebApiHostOnceAfterAnAlert) {
    service.failNext("/get_mobile_flash", Fault::refuse());
    service.failNext("/get_mobile_flash", Fault::empty()); // asked for again at once, without an alert
    load({.purpose = Review, .onPaper = {Owner::forever(), [] {}}});
    // Only the paper has been asked for; the packages wait for proceed.
    EXPECT_EQ(service.count(), 1);
    loader->proceed();
    app.settle();
    confirmAlert();
    app.advance(1s);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(LockScreenManager::isLocked()) << "the downloads leave the back button in reach";
    // The refused request and the empty reply concern the phone package alone. The tablet package
    // begins with the first host again. The paper request is left out by mid(1).
    EXPECT_EQ(service.order().mid(1), (QStringList{kService + "get_mobile_flash", kWebApi + "get_mobile_flash",
                                                   kWebApi + "get_mobile_flash", kService + "get_paper_flash"}));
}

TEST_F(PaperLoading, ReviewAsksNothingMoreWhenTheWebApiHostFailsTooAndKeepsItsRing) {
    service.failNext("/get_mobile_flash", Fault::refuse(), 2);
    load({.purpose = Review});
    confirmAlert();
    confirmAlert();
    app.advance(5s);
    // Both hosts have refused, one alert each. Confirming the second starts nothing, and five more
    // seconds bring no request.
    EXPECT_EQ(service.order().mid(1), (QStringList{kService + "get_mobile_flash", kWebApi + "get_mobile_flash"}));
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(app.shows("载入中..."));
    EXPECT_FALSE(LockScreenManager::isLocked());
}

TEST_F(PaperLoading, ReviewFetchesABrokenStoredPackageAgainAndWaitsForOneThatCameBroken) {
    // Unlike DemandDetail, Review replaces a broken stored package at once and shows no error box.
    Storage::write(kPhoneFile, "no archive");
    service.failNext("/get_paper_flash", Fault::garble());
    load({.purpose = Review});
    app.advance(1s);
    EXPECT_EQ(service.order(),
              (QStringList{kService + "get_paper_info", kService + "get_mobile_flash", kService + "get_paper_flash"}));
    EXPECT_FALSE(app.shows(LanguageManager::getString("httpManagerNetError")));
    EXPECT_FALSE(LockScreenManager::isLocked()) << "so that the student can leave";
    EXPECT_TRUE(app.shows("100%")) << "the ring stays";
    // The tablet package came broken, so the load neither finishes nor fails: neither callback is
    // called and no alert appears.
    EXPECT_FALSE(loaded);
    EXPECT_EQ(failures, 0);
}

} // namespace
