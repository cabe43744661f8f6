#include "core/base/qorin.h"
#include "core/shell/LockScreenManager.h"
#include "core/shell/ViewManager.h"
#include "exams/ExamData.h"
#include "support/Recordings.h"

using standin::Fault;

class ExamReview : public Journey {
protected:
    ExamReview() { app.logIn(sample::student); }

    void swipe(qreal by) { app.drag({540 - by / 2, 1300}, {540 + by / 2, 1300}); }

    [[nodiscard]] static QString marks() {
        QString marks;
        for (const auto &question : ExamData::getQuestionList())
            marks += question->right ? '+' : '-';
        return marks;
    }
};

TEST_F(ExamReview, ShowsEachAnswerBesideTheRightOne) {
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
    const auto expectHeaderOnly = [&] {
        EXPECT_FALSE(app.shows("已答"));
        EXPECT_FALSE(LockScreenManager::isLocked());
        app.tapNamed("back");
    };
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
    EXPECT_TRUE(name.startsWith(title->chopped(3)));
    app.shot("review-paper-long-title");

    app.tapNamed("back");
    EXPECT_EQ(ViewManager::find("ReviewLesson"), nullptr);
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
