/*
 * Opens past lessons for review and checks their marks, counts, photos and layout, with downloads
 * that succeed, fail, hang or arrive late. Recordings::openReview brings up the screen, and the
 * faults it is to meet are queued on the service beforehand. Hanging requests stay open until the
 * service releases them, which lets a case look at the half-loaded screen or leave it first. A
 * second fixture repeats the review on a taller device and measures nodes and pixels there.
 */
#include "core/base/qorin.h"
#include "core/shell/LockScreenManager.h"
#include "core/shell/ViewManager.h"
#include "exams/AnswerPanel.h"
#include "exams/ExamData.h"
#include "platform/display/Picture.h"
#include "support/Recordings.h"
#include "widgets/BaseText.h"
#include "widgets/GlobalBtn.h"

using standin::Fault;

class ExamReview : public Journey {
protected:
    ExamReview() { app.logIn(sample::student); }

    // Drags along y = 1300, centred on x = 540. A negative distance moves left and brings the next
    // question: -500 runs from x = 790 to x = 290.
    void swipe(qreal by) { app.drag({540 - by / 2, 1300}, {540 + by / 2, 1300}); }

    // One sign for each question in paper order, so "-+-++" means that questions 1 and 3 are
    // wrong, which agrees with the 2/5 in the header.
    [[nodiscard]] static QString marks() {
        QString marks;
        for (const auto &question : ExamData::getQuestionList())
            marks += question->right ? '+' : '-';
        return marks;
    }
};

TEST_F(ExamReview, ShowsEachAnswerBesideTheRightOne) {
    // The score is cut after one decimal and not rounded: 87.56 shows as 87.5, where rounding
    // would give 87.6.
    Recordings::openReview(*this, sample::pastLesson, {{"score", 87.56}});
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({"得分:87.5分", "已答:5/5", "错题:2/5", "讲解:3/5", "播放",
                                                    "你的答案:A\n正确答案:B"}));
    EXPECT_EQ(marks(), "-+-++");
    EXPECT_EQ(ExamData::Data->rightSum, 3);
    EXPECT_EQ(ExamData::Data->answerSum, 5);
    app.shot("review-paper");

    swipe(-500);
    EXPECT_TRUE(app.shows("你的答案:A,C\n正确答案:A,C"));
    EXPECT_FALSE(app.shows("播放"));
    app.tapNamed("question4");
    EXPECT_TRUE(app.shows("你的答案:错\n正确答案:错"));
    // Swiping right from question 4 goes back to question 3, the one with blanks.
    swipe(500);
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({"我的答案：2", "正确答案：5"}));
    app.shot("review-paper-blanks");

    app.tapNamed("question5");
    app.shot("review-paper-photo");
    app.tapNamed("thumbnail");
    app.shot("review-photo");
    app.tapNamed("fullScreenPhoto");
    app.tap("播放");
    EXPECT_EQ(service.lastBody("2012")["questionId"], 105);
}

TEST_F(ExamReview, ALegacyPaperNeedsNoDownload) {
    service.failNext("/zizezo_rs/answerImage/", Fault::refuse(404));
    // The list of explained questions is broken off JSON and the score is null; the screen reads
    // them as 0 explained and 0 points and still opens. The refused photo costs question 5 its
    // thumbnail but doesn't hold up the paper.
    Recordings::openReview(*this, sample::legacyPastLesson,
                           {{"examId", "1234567890"}, {"explainedQuestions", "[1,"}, {"score", nullptr}});
    EXPECT_EQ(service.count("1207"), 1);
    EXPECT_EQ(service.count("2013") + service.count("/get_mobile_flash"), 0);
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({"得分:0分", "错题:2/5", "讲解:0/5"}));
    EXPECT_EQ(marks(), "-+-++");
    app.tapNamed("question5");
    EXPECT_FALSE(app.showsNamed("thumbnail"));
}

TEST_F(ExamReview, WithoutAPaperToShowOnlyTheHeaderStays) {
    // Also leaves the screen, so that the next case starts without a review open.
    const auto expectHeaderOnly = [&] {
        EXPECT_FALSE(app.shows("已答"));
        EXPECT_FALSE(LockScreenManager::isLocked());
        app.tapNamed("back");
    };
    // Three ways to end up without a paper: a success that carries no data, a paper with an empty
    // question list, and an exam id that is a path and not a plain number.
    service.failNext("1207", Fault::answer(standin::success()));
    Recordings::openReview(*this, sample::legacyPastLesson);
    expectHeaderOnly();

    const auto paper = [](Value questions) {
        return Fault::answer(standin::success({{"data", Value::record({{"questions", questions}})}}));
    };
    service.failNext("/get_paper_info", paper(Value::list()));
    Recordings::openReview(*this, sample::pastLesson);
    expectHeaderOnly();

    service.failNext("/get_paper_info", paper(Value::list({Value::record({{"question_id", 101}})})));
    Recordings::openReview(*this, sample::pastLesson, {{"examId", "../../elsewhere"}});
    app.tap("确定");
    // The log isn't cleared between the cases, so this 0 covers all three of them.
    EXPECT_EQ(service.count("/get_mobile_flash"), 0);
    expectHeaderOnly();
}

TEST_F(ExamReview, AHangingDownloadLeavesTheBackButtonInReachUnderALongTitleCutToItsFirstLine) {
    const QString name = "分数的加减法与应用题综合练习及易错题分析";
    service.failNext("/get_mobile_flash", Fault::hang());
    Recordings::openReview(*this, sample::pastLesson, {{"examName", name}});
    EXPECT_FALSE(LockScreenManager::isLocked());
    EXPECT_TRUE(app.shows("0%"));
    const auto texts = app.texts();
    const auto title = std::ranges::find_if(texts, [&](const QString &text) { return text.endsWith("..."); });
    ASSERT_NE(title, texts.end());
    // The shown title without its three dots must be the beginning of the full name.
    EXPECT_TRUE(name.startsWith(title->chopped(3)));
    app.shot("review-paper-long-title");

    app.tapNamed("back");
    EXPECT_EQ(ViewManager::find("ReviewLesson"), nullptr);
    // The held reply arrives after its screen has closed, and must neither bring the counts back
    // nor leave the progress ring behind.
    service.release();
    app.settle();
    EXPECT_FALSE(app.shows("已答:5/5"));
    EXPECT_FALSE(app.shows("0%")) << "the ring goes with the screen";
}

TEST_F(ExamReview, WhileAnAnswerPhotoHangsTheCountsShowAndTheBackButtonIsInReach) {
    service.failNext("/zizezo_rs/answerImage/", Fault::hang());
    Recordings::openReview(*this, sample::pastLesson);
    EXPECT_FALSE(LockScreenManager::isLocked());
    EXPECT_THAT(app.texts(), testing::IsSupersetOf({"已答:5/5", "错题:2/5", "讲解:3/5"}));
    EXPECT_FALSE(app.shows("你的答案:A\n正确答案:B")) << "the first question waits for the photos";
    app.tapNamed("back");
    EXPECT_EQ(ViewManager::find("ReviewLesson"), nullptr);
    service.release();
    app.settle();
    EXPECT_FALSE(app.shows("已答:5/5"));
}

TEST_F(ExamReview, APaperRefusedWithoutWordsShowsNoToast) {
    const auto refusal = Fault::answer(standin::failure(""));
    // Two refusals are needed because the app asks a second time after the first; with just one
    // queued, the repeat would fetch the paper. An empty message adds no child to the pop-up
    // layer, while the worded refusal further down is shown.
    service.failNext("/get_paper_info", refusal, 2);
    Recordings::openReview(*this, sample::pastLesson);
    EXPECT_EQ(service.count("/get_paper_info"), 2);
    EXPECT_EQ(qorin::PopSp->childCount(), 0);
    EXPECT_FALSE(LockScreenManager::isLocked());

    service.failNext("/get_paper_info", Fault::answer(standin::failure("试卷不存在")), 2);
    app.tapNamed("back");
    Recordings::openReview(*this, sample::pastLesson);
    EXPECT_TRUE(app.shows("试卷不存在"));
}

TEST_F(ExamReview, AHeldDownloadThatEndsShowsThePaper) {
    service.failNext("/get_mobile_flash", Fault::hang());
    Recordings::openReview(*this, sample::pastLesson);
    service.release();
    app.settle();
    EXPECT_FALSE(LockScreenManager::isLocked());
    EXPECT_TRUE(app.shows("已答:5/5"));
}

namespace {

// The first node of the screen on show that is a T and passes the test.
template <class T>
T *findOnShow(const std::function<bool(const T &)> &test = [](const T &) { return true; }) {
    // Walks the tree in its own order and skips nodes that are off the stage, returning null when
    // nothing matches. The tree owns the node, so look it up again after an action that may
    // rebuild the screen.
    for (const auto &node : ViewManager::top()->subtree()) {
        if (auto *const found = dynamic_cast<T *>(node.get()); found && found->onStage() && test(*found))
            return found;
    }
    return nullptr;
}

// The node's rectangle in the coordinates of the view layer. localToGlobal applies the node's own
// scale, so the size is divided by it first: a width of 200 at scale 2 is 100 local units, which
// map back to 200. It suits nodes that aren't rotated or scaled to zero.
QRectF onScreen(const Node &node) {
    const auto corner = [&](QPointF point) { return qorin::ViewSp->globalToLocal(node.localToGlobal(point)); };
    return {corner({}), corner({node.width() / node.scaleX(), node.height() / node.scaleY()})};
}

} // namespace

// On a screen that stretches the design more up and down than across.
class ExamReviewLooks : public Journey {
protected:
    ExamReviewLooks() {
        // The device is set before the login, so the screens that follow are built for its size.
        app.useDevice(Device::Profile::Android, {1080, 2400});
        app.logIn(sample::student);
    }
};

TEST_F(ExamReviewLooks, TheCountsTheReplayButtonAndThePanelsHaveTheirOwnNumbers) {
    Recordings::openReview(*this, sample::pastLesson);
    const auto *counts = findOnShow<BaseText>([](const BaseText &text) { return text.text() == "错题:2/5"; });
    ASSERT_TRUE(counts);
    EXPECT_NEAR(onScreen(*counts).center().y(), (148 + 266) / 2.0, 0.01);

    const auto *replay = findOnShow<GlobalBtn>();
    ASSERT_TRUE(replay);
    const auto button = onScreen(*replay);
    // Measured from the right edge: 1080 - 41 - 170 = 869.
    EXPECT_NEAR(button.left(), 1080 - 41 - 170, 0.01);
    EXPECT_NEAR(button.top(), 447 + 62, 0.01);
    EXPECT_NEAR(button.height(), 78, 0.01) << "the button stretches with the screen";

    // A line of one unit along the panel's top, and the two lines of the answer without leading between them.
    const auto *panel = findOnShow<AnswerPanel>();
    ASSERT_TRUE(panel);
    const qreal top = onScreen(*panel).top();
    // 0.2 lies inside the line of one unit and 1.6 just past it, on the panel's own fill.
    EXPECT_EQ(app.colorAt({540, top + 0.2}), StyleConfig::C5);
    EXPECT_EQ(app.colorAt({540, top + 1.6}), StyleConfig::C6);
    const auto *answer = findOnShow<BaseText>([](const BaseText &text) { return text.text().contains('\n'); });
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->format().leading, 0);

    // The photo fills its 300 × 300, whatever its own shape.
    app.tapNamed("question5");
    const auto *photo = findOnShow<Picture>(
        [](const Picture &picture) { return picture.parent() && picture.parent()->name() == "thumbnail"; });
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->image().size(), QSize(300, 300));
    // The panel is looked up afresh, since another question is now on show; behind a photo its
    // fill is C0 and not C6.
    EXPECT_EQ(app.colorAt({540, onScreen(*findOnShow<AnswerPanel>()).top() + 1.6}), StyleConfig::C0);
}
