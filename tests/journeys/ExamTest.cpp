#include "core/base/LanguageManager.h"
#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "core/net/HttpManager.h"
#include "core/shell/AlertManager.h"
#include "core/shell/LockScreenManager.h"
#include "exams/ClassData.h"
#include "exams/ExamData.h"
#include "exams/LiveClass.h"
#include "platform/display/Stage.h"
#include "platform/media/Images.h"
#include "standin/school/Pictures.h"
#include "support/FakePhotos.h"
#include "support/InClass.h"
#include "support/ProbeView.h"
#include "widgets/BaseText.h"

using standin::Fault;
using standin::kMinute;

namespace {

const QString kUpload = "/answerImageServlet";
const QString kAccepted = "交卷成功";
constexpr QRgb kChosenFill = 0xDEEDFF;

class Exam : public Journey {
protected:
    // By default 5 of the paper's 15 minutes are gone, and the album has a picture ready to be
    // picked.
    Exam() {
        photos.willChoose(Images::decode(standin::answerSheetPicture()));
        beganAgo(5 * kMinute);
    }

    // Both return references into the school's own records, so a change made through them is what
    // the service answers with next.
    standin::Lesson &lesson() { return *service.school().lesson(sample::currentClass); }
    standin::Student &student() { return *service.school().student(sample::student); }

    // The class takes 45 minutes, the first 15 of them for its paper.
    void beganAgo(double time) {
        // Times are in milliseconds. Starting 14.5 minutes ago, for instance, leaves 30 seconds
        // for the paper and 30.5 minutes of class.
        lesson().start = Clock::wallMs() - time;
        lesson().end = lesson().start + 45 * kMinute;
    }

    void enterClass() {
        InClass::enter(app);
        app.advance(1s); // until the countdown has ticked
    }

    void turnTo(int number) { app.tapNamed(QString("question%1").arg(number)); }
    // The height decides what turns: at 1100 the drag moves to the next question, while at 1650 on
    // the result screen it moves to the next blank of the same question.
    void swipeLeft(qreal y = 1100) { app.drag({900, y}, {200, y}); }
    void choose(const QString &option) { app.tapNamed("option" + option); }
    void write(int blank, const QString &text) {
        app.tapNamed(QString("blank%1").arg(blank));
        app.type(text);
    }
    // Turns to question 5 first, as that is the one that takes a photo.
    void addPhoto() {
        turnTo(5);
        app.tapNamed("addPhoto");
        app.tap("从相册选择");
    }
    // Works on the confirmation screen, which the submit button has to open first.
    void confirm() {
        app.tap("确认交卷");
        app.advance(1200ms);
    }
    void submit() {
        app.tap("交卷");
        confirm();
    }
    // Checks that the alert on show is the network error and that nothing was accepted before
    // dismissing it.
    void confirmAlert() {
        EXPECT_TRUE(app.shows(LanguageManager::getString("httpManagerNetError")));
        EXPECT_FALSE(app.shows(kAccepted));
        app.tap("确定");
    }
    // The answers of the latest 1203. Each entry is number~#answer~#number, entries are joined by
    // ^# and blanks by #@#, so "3~#5#@#<b>7~#3" holds "5" and "<b>7" for question 3.
    QString sentAnswers() { return service.lastBody("1203")["answers"].toText(); }

    // The boxes of the labels of the line on show that holds `text`, from the left, as the screen lays them out.
    static std::vector<QRectF> lineHolding(const QString &text) {
        // Finds the first label with this exact text and takes its parent as the line. Adding the
        // line's position gives view coordinates because the line sits directly on the top view,
        // which is checked on the way. The result is empty when no label matches, so check its
        // size before indexing.
        std::vector<QRectF> boxes;
        for (const auto &node : ViewManager::top()->subtree()) {
            const auto *label = dynamic_cast<const BaseText *>(node.get());
            if (!label || label->text() != text || !boxes.empty())
                continue;
            const auto &line = *label->parent();
            EXPECT_EQ(line.parent(), ViewManager::top());
            for (const auto &part : line.children())
                boxes.push_back(part->bounds().translated(line.pos()));
        }
        return boxes;
    }

    FakePhotos photos;
};

TEST_F(Exam, AllFiveKindsOfQuestionAreAnsweredHandedInAndMarked) {
    enterClass();
    // 15 minutes less the 5 gone and the second spent in enterClass leave just under 10, hence
    // 00:09:5 and a last digit left open.
    EXPECT_TRUE(app.shows("00:09:5"));
    choose("A");
    choose("C");
    app.shot("exam-single-choice");
    swipeLeft();
    // The second tap on B takes it off again, and what remains is sent in letter order: C, B, A, B
    // becomes "A,C".
    for (const auto *option : {"C", "B", "A", "B"})
        choose(option);
    app.shot("exam-multiple-choice");
    swipeLeft();
    write(1, "5");
    app.shot("exam-fill-in");
    app.tapNamed("nextBlank");
    EXPECT_TRUE(app.shows("第2/2空"));
    // Typed text that looks like markup has to reach the service and the result screen as plain
    // characters.
    write(2, "<b>7");
    turnTo(5);
    app.shot("exam-photo-question");
    addPhoto();
    app.shot("exam-photo-added");

    app.tap("交卷");
    EXPECT_THAT(app.texts(), testing::IsSupersetOf<QString>({"9", "你还有", "空"}));
    app.shot("exam-answer-card");
    app.tapNamed("cell4");
    choose("错误");
    app.shot("exam-true-false");
    turnTo(3);
    write(1, ""); // an edit that changes nothing
    turnTo(1);
    EXPECT_EQ(app.colorAt({590, 1800}), kChosenFill);
    choose("C");
    choose("D");
    app.tap("交卷");
    EXPECT_TRUE(app.shows("所有题目都已作答"));
    // From here the log holds just the submission, so its order can be compared as a whole: photo,
    // answers, stored answers, class status.
    service.clearLog();
    confirm();

    EXPECT_TRUE(app.shows(kAccepted));
    EXPECT_EQ(service.order(), (QStringList{"/svc" + kUpload, "1203", "2013", "1200"}));
    EXPECT_EQ(sentAnswers(), "1~#D~#1^#2~#A,C~#2^#3~#5#@#<b>7~#3^#4~#N~#4^#5~#50001_1.jpg~#5");
    // The score goes out in the same request as the answers, so the app has marked the paper
    // before the service replies.
    EXPECT_EQ(service.lastBody("1203")["score"].toText(), "50");
    app.advance(3s);
    for (const auto *text : {"总分：100", "我的得分：50", "错题：2/5", "老师阅卷中", "我的答案：D\n正确答案：B"})
        EXPECT_TRUE(app.shows(text));
    EXPECT_EQ(app.colorAt(app.positionOf("1") + QPointF(30, 0)), StyleConfig::C4);
    EXPECT_NE(app.colorAt({540, 451}), StyleConfig::C5) << "no line under the numbers";
    app.shot("exam-result");
    turnTo(3);
    swipeLeft(1650);
    EXPECT_TRUE(app.shows("我的答案：<b>7"));
    EXPECT_TRUE(app.shows("第2/2空"));
    app.shot("exam-result-fill-in");
    turnTo(5);
    EXPECT_TRUE(app.showsNamed("thumbnail"));
    EXPECT_EQ(app.colorAt({540, 1481}), StyleConfig::C6) << "no line over the photo's panel";
    // The thumbnail of a photo that was just handed in needs no download.
    EXPECT_EQ(service.count("/zizezo_rs/answerImage/"), 0);
}

TEST_F(Exam, OnATabletAQuestionKeepsItsShapeAndSpansTheWidth) {
    app.useDevice(Device::Profile::Ios, {768, 1024});
    enterClass();
    const auto &clip = *ExamData::getQuestionList().front()->pageClip;
    const auto drawn = clip.globalTransform().mapRect(clip.localBounds());
    // The width must fill the stage, and equal proportions before and after drawing show that both
    // directions are scaled alike.
    EXPECT_NEAR(drawn.width(), Stage::instance().size().width(), 1);
    EXPECT_NEAR(drawn.width() / drawn.height(), clip.localBounds().width() / clip.localBounds().height(), 0.01);
}

TEST_F(Exam, ConfirmationSetsItsTextsSideBySideAndTheCountFiftyUnitsUnderTheMinutes) {
    enterClass();
    app.tap("交卷");
    const auto minutes = lineHolding("距离答题结束还有");
    const auto count = lineHolding("你还有");
    for (const auto &line : {minutes, count}) {
        ASSERT_EQ(line.size(), 3u);
        for (size_t i = 1; i < line.size(); ++i) {
            EXPECT_NEAR(line[i].left(), line[i - 1].right(), 0.01);
            EXPECT_NEAR(line[i].center().y(), line[1].center().y(), 0.01);
        }
        // Left margin plus right end equals the full width just when the line is centred.
        EXPECT_NEAR(line.front().left() + line.back().right(), qorin::AppWidth, 0.01);
    }
    EXPECT_NEAR(count[1].top(), minutes[1].bottom() + 50, 0.01);
    // The submit button's corners are rounded: its very corner is not all blue.
    EXPECT_NE(app.colorAt({0, qorin::AppHeight - 140}), StyleConfig::C1);
    EXPECT_EQ(app.colorAt({10, qorin::AppHeight - 130}), StyleConfig::C1);
}

TEST_F(Exam, RefusedPaperKeepsItsAnswersAndUploadsAPhotoAgainOnlyWhenItWasChanged) {
    beganAgo(2.5 * kMinute);
    enterClass();
    choose("B");
    addPhoto();
    submit();
    EXPECT_TRUE(app.shows("还需要1分钟才能交卷"));
    EXPECT_EQ(app.screen(), "AnswerView");
    app.advance(3s);

    app.tapNamed("thumbnail");
    app.shot("exam-photo-preview");
    app.tap("更换");
    // The sheet's buttons are rounded: the very corner of the upper one shows the dim over the black page.
    EXPECT_NE(app.colorAt({0, 1630}), StyleConfig::C6);
    EXPECT_EQ(app.colorAt({10, 1640}), StyleConfig::C6);
    app.shot("exam-photo-change");
    app.tap("更换");
    EXPECT_FALSE(app.showsNamed("thumbnail"));
    app.shot("exam-photo-source");
    app.tap("拍照");
    submit();
    EXPECT_EQ(service.count(kUpload), 2);

    // The wait carries the paper past the service's earliest time. The first two submissions were
    // refused and the photo was changed between them, which makes two uploads; the third sends the
    // same photo by the name it already has, 50001_2.jpg.
    app.advance(20s);
    submit();
    EXPECT_EQ(app.screen(), "ExamResultView");
    EXPECT_EQ(service.count(kUpload), 2);
    EXPECT_EQ(service.count("1203"), 3);
    EXPECT_EQ(sentAnswers(), "1~#B~#1^#2~#~#2^#3~#~#3^#4~#~#4^#5~#50001_2.jpg~#5");
}

TEST_F(Exam, EveryFailedSubmissionSaysSoAndOnlyANewConfirmationTriesAgain) {
    enterClass();
    choose("B");
    addPhoto();
    // A lost upload, an upload answered without a file name, and refused answers. The first two
    // stop before 1203, so after the loop there are three uploads but one 1203.
    const std::pair<QString, Fault> faults[] = {{kUpload, Fault::drop()},
                                                {kUpload, Fault::answer(Value::record({{"fileName", ""}}))},
                                                {"1203", Fault::refuse()}};
    for (const auto &[request, fault] : faults) {
        service.failNext(request, fault);
        submit();
        confirmAlert();
        // Pressing the button again on the same confirmation screen does nothing; going back and
        // opening a new one is what allows another attempt.
        confirm();
        EXPECT_FALSE(AlertManager::isShowing()) << "the same button submits no more";
        app.tapNamed("back");
    }
    EXPECT_EQ(service.count(kUpload), 3);
    EXPECT_EQ(service.count("1203"), 1);

    service.failNext("1203", Fault::answer(Value::record()));
    submit();
    EXPECT_FALSE(AlertManager::isShowing()) << "a reply that neither refuses nor accepts shows nothing";
    EXPECT_FALSE(LockScreenManager::isLocked());
    EXPECT_EQ(app.screen(), "SureSubmitAnswerView");
    app.tapNamed("back");
    submit();
    EXPECT_TRUE(app.shows(kAccepted));
    EXPECT_EQ(service.count("1203"), 3);
    // The name is still that of the first stored upload, so the later attempts reused it.
    EXPECT_EQ(student().submissions[lesson().id].answers, (QStringList{"B", "", "", "", "50001_1.jpg"}));
}

TEST_F(Exam, AnswersSurviveALostLinkAndTheDeadlineSendsWhatIsBeingTyped) {
    // 30 seconds remain, enough to lose the link, dismiss the alert and load the paper again
    // before the deadline comes.
    beganAgo(14.5 * kMinute);
    enterClass();
    choose("B");
    addPhoto();
    service.link().drop();
    ASSERT_TRUE(app.waitUntil(AlertManager::isShowing));
    confirmAlert();
    app.advance(3s);
    EXPECT_EQ(service.count("/get_paper_info"), 2);

    turnTo(3);
    // The blank is left in the middle of editing; the deadline must pick up its text, and the
    // untouched second blank goes out empty as "五#@#".
    write(1, "五");
    ASSERT_TRUE(app.waitFor(kAccepted, 40s));
    app.advance(2s);
    EXPECT_EQ(service.count("1203"), 1);
    EXPECT_EQ(sentAnswers(), "1~#B~#1^#2~#~#2^#3~#五#@#~#3^#4~#~#4^#5~#50001_1.jpg~#5");
}

TEST_F(Exam, AnswersOutliveASessionThatEndsAtTheSubmission) {
    enterClass();
    choose("B");
    service.failNext("1203", Fault::expireSession());
    submit();
    app.tap("确定");
    app.tap("登 录");
    app.tap("课堂");
    app.tap("进入课堂");
    app.advance(3s);
    // The paper was loaded anew after the login, yet it still holds the B chosen in the session
    // that ended.
    submit();
    EXPECT_TRUE(app.shows(kAccepted));
    EXPECT_EQ(sentAnswers(), "1~#B~#1^#2~#~#2^#3~#~#3^#4~#~#4^#5~#~#5");
}

TEST_F(Exam, DeadlineWaitsForARunningSubmissionAndFollowsItsFailure) {
    // 15 seconds remain, so the advance below passes the deadline while the first 1203 is still
    // hanging.
    beganAgo(14.75 * kMinute);
    enterClass();
    service.failNext("1203", Fault::hang());
    submit();
    EXPECT_TRUE(LockScreenManager::isLocked());
    app.advance(15s);
    stage().dispatch(Stage::Activate); // the reply to its request lets input through
    app.settle();
    EXPECT_FALSE(LockScreenManager::isLocked());
    app.tapNamed("back");
    EXPECT_EQ(app.screen(), "AnswerView");
    submit();
    app.tapNamed("back");
    EXPECT_EQ(service.count("1203"), 1) << "the answers are not sent again while they wait";

    lesson().examMinutes = 90; // so the service finds it too early
    service.release();
    // Released, the held submission is refused as too early, and the deadline that waited for it
    // now sends its own, which makes 2. That one is refused as well, so the student stays on the
    // paper.
    app.advance(2s);
    EXPECT_EQ(service.count("1203"), 2);
    EXPECT_EQ(app.screen(), "AnswerView");
}

// Nothing but the app's own lock holds input while a photo goes up, so what lifts that lock lets the student out.
TEST_F(Exam, AHangingUploadLeavesTheWayOutToWhatLiftsTheLockAndSendsNothingTwice) {
    enterClass();
    addPhoto();
    service.failNext(kUpload, Fault::hang());
    submit();
    EXPECT_TRUE(LockScreenManager::isLocked());

    // Returning to the app asks for the class status; its failure raises an alert, and with that
    // the lock goes while the upload is still running.
    service.failNext("1200", Fault::drop());
    stage().dispatch(Stage::Activate); // the class status that it asks for fails
    app.settle();
    confirmAlert();
    app.settle();
    EXPECT_FALSE(LockScreenManager::isLocked());
    app.tapNamed("back");
    EXPECT_EQ(app.screen(), "AnswerView");
    submit();
    EXPECT_FALSE(LockScreenManager::isLocked()) << "the running submission turns this one away";
    app.tapNamed("back");
    app.tapNamed("back");
    EXPECT_EQ(app.screen(), "ClassView");

    // The upload ends after the student has left the class, so no 1203 follows it.
    service.release();
    app.settle();
    EXPECT_EQ(service.count(kUpload), 1);
    EXPECT_EQ(service.count("1203"), 0);
    EXPECT_FALSE(HttpManager::LongLock) << "the requests of the screens after it lock input again";
}

TEST_F(Exam, PaperWithoutQuestionsCanStillBeHandedIn) {
    service.school().paperOf(lesson()).questions.clear();
    app.logIn(sample::student);
    // Stands in for the class entry: the status reply fills ClassData, and the answer screen is
    // then opened directly.
    LiveClass::requestStatus({Owner::forever(), ClassData::SetData});
    app.settle();
    app.swapTo("AnswerView"); // the class entry would turn such a paper away
    swipeLeft();
    submit();
    EXPECT_TRUE(service.lastBody("1203")["answers"] == "");
    EXPECT_TRUE(app.shows("错题：0/0"));
}

TEST_F(Exam, LongPaperKeepsTheChosenNumberInView) {
    lesson().paperId = sample::longPaper;
    enterClass();
    app.drag({200, 1100}, {900, 1100}); // there is no question before the first
    turnTo(6);                          // its button reaches past the screen's edge, so it comes to the left edge
    EXPECT_FALSE(app.showsNamed("question1"));
    // Number buttons lie 180 units apart, so with 6 centred at 100 the next one is at 280. Turning
    // to 7 leaves the row where it is, as 7 is already in full view.
    EXPECT_EQ(qRound(app.positionOf("6").x()), 100);
    swipeLeft();
    EXPECT_EQ(qRound(app.positionOf("7").x()), 280);

    app.tap("交卷");
    app.shot("exam-answer-card-long");
    app.drag({540, 1600}, {540, 600});
    app.tapNamed("cell49");
    // The row stops at its right end: 980 is 1080 - 100, the mirror image of the 100 on the left.
    EXPECT_EQ(qRound(app.positionOf("50").x()), 980);
    app.tapNamed("back");
    EXPECT_EQ(app.screen(), "ClassView");
    EXPECT_EQ(service.count("1203"), 0);
}

TEST_F(Exam, AnsweredLessonShowsTheStoredPaperUntilTheTeacherTurnsAPage) {
    lesson().name = "分数应用题精讲与易错题分析";
    // A stored submission is what makes the app open the result in place of the paper. The title
    // of 13 characters is cut to ten and three dots.
    student().submissions[lesson().id] = {{"B", "A", "5#@#6", "N", sample::answerPhoto}};
    enterClass();
    EXPECT_TRUE(app.shows("分数应用题精讲与易错..."));
    EXPECT_TRUE(app.shows("我的得分：70"));
    for (const int number : {5, 4, 5})
        turnTo(number);
    // Question 5 came up twice, but its photo was fetched once.
    EXPECT_EQ(service.count("/zizezo_rs/answerImage/"), 1);
    app.shot("exam-result-photo");
    app.tapNamed("thumbnail");
    app.shot("exam-result-photo-full");
    app.tapNamed("fullScreenPhoto");
    EXPECT_FALSE(app.showsNamed("fullScreenPhoto"));

    service.link().clearLog();
    // Leaves the app's query 1209 unanswered, so that the replies can be sent by hand. The page
    // turn, a 5311 frame with two values, is what sets off the query.
    service.link().ignore(1209);
    service.link().send(sample::student, 5050, Value::list({"micStatus=3", "msgStatus=1"}));
    service.link().send(sample::student, 5311, Value::list({"1", "2"}));
    ASSERT_TRUE(app.waitUntil([this] { return service.link().count(1209) == 1; }));
    EXPECT_EQ(service.link().frames(1209)[0].body().toText(), "8,1002");
    EXPECT_FALSE(ClassData::getIMPower());
    EXPECT_FALSE(ClassData::getMicPower());
    service.link().send(sample::student, 5311, Value::list({"2", "1", "a vote"}));
    app.settle();
    EXPECT_EQ(app.screen(), "ExamResultView") << "a vote is no answer to the query";
    // A third value that is a list answers the query and moves the student to the lesson screen,
    // whereas the text in the frame before it was passed over.
    service.link().send(sample::student, 5311, Value::list({"1", "2", Value::list()}));
    EXPECT_TRUE(app.waitUntil([this] { return app.screen() == "ListenView"; }));
}

TEST_F(Exam, ResultScreenLeadsBackIntoARunningClassAndOutOfNone) {
    lesson().name = "分数应用题精讲与易错";
    // An empty submission still counts as handed in, so the result screen opens.
    student().submissions[lesson().id] = {};
    enterClass();
    EXPECT_TRUE(app.shows("分数应用题精讲与易错")) << "ten characters are shown whole";
    // A probe takes the place of the class screen, so that the type handed to it can be read.
    ProbeView::registerAs({"ClassCenterView"});
    app.swapTo("ExamResultView", Value::record({{"needInterToClass", true}}));
    app.tap("返回课堂");
    EXPECT_EQ(app.screen(), "ClassCenterView");
    EXPECT_EQ(ViewManager::top()->param()["type"], 2);

    // Without the stored answers the paper never shows, but the bar still leads back.
    service.failNext("2013", Fault::refuse());
    app.swapTo("ExamResultView", Value::record({{"needInterToClass", true}}));
    app.tap("确定");
    EXPECT_FALSE(app.shows("返回课堂"));
    app.tapNamed("stateBar");
    EXPECT_EQ(app.screen(), "ClassCenterView");

    // With no class loaded there is nothing to show a result for, and the screen gives way to the
    // class list.
    ClassData::SetData({});
    app.swapTo("ExamResultView");
    EXPECT_EQ(app.screen(), "ClassView");
}

TEST_F(Exam, RatingAtTheEndIsForThisLessonThoughTheServiceAlreadyNamesTheNext) {
    beganAgo(44.75 * kMinute);
    student().submissions[lesson().id] = {};
    enterClass();
    // Ending the class now makes the next status reply name another lesson. The three stars must
    // still be stored under the id of the one that was attended.
    lesson().end = Clock::wallMs();
    stage().dispatch(Stage::Activate);
    ASSERT_TRUE(app.waitUntil(AlertManager::isShowing));
    app.shot("exam-rating");
    app.tapNamed("star3");
    app.tap("确定");
    EXPECT_EQ(student().ratings[lesson().id], 3);
    EXPECT_EQ(app.screen(), "ClassView");
}

} // namespace
