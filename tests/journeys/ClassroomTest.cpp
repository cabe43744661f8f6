/*
 * Takes one student through a live lesson: the entry, the lecture and the end. The room plays the
 * teacher, whose actions reach the app as frames on the link, while failNext, ignore and drop
 * decide which answers fail or stay away. An entry logs in with 1030, joins with 1040 and asks for
 * the lesson's information with 1209 and a leading 8; 1050 is the exit. The tests judge the result
 * by the screen, by the colours on the board and by the frames that were sent. The room is
 * prepared with the fixture, so a test can still change the lesson before it enters.
 */
#include "classroom/ClassSpeechManager.h"
#include "core/base/Comm.h"
#include "core/net/SocketManager.h"
#include "core/shell/AlertManager.h"
#include "core/shell/LockScreenManager.h"
#include "core/shell/NavManager.h"
#include "exams/ClassData.h"
#include "exams/ExamData.h"
#include "exams/LiveClass.h"
#include "platform/device/Storage.h"
#include "standin/classroom/Handwriting.h"
#include "standin/classroom/LessonScript.h"
#include "support/InClass.h"

using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString kLessonId = QString::number(sample::currentClass.id);
constexpr auto kNetworkAlert = "网络连接失败";

// A stroke is known by its colour.
Value stroke(QRgb color) {
    // The line is the same each time, so small numbers such as 1 and 2 serve as names for the
    // strokes.
    return lineCommand({700, 300}, {1200, 400}, color);
}

class LiveLesson : public Journey {
protected:
    // Keeps the board's order, so ElementsAre(1, 3) checks both which strokes are left and how
    // they follow each other.
    [[nodiscard]] static std::vector<QRgb> strokes() {
        std::vector<QRgb> colors;
        for (const auto &outline : InClass::board().strokes().outlines())
            colors.push_back(outline.color);
        return colors;
    }

    // What the student has sent on the link, without heartbeats and logins' contents.
    [[nodiscard]] QStringList sent() {
        // A frame becomes its number and its body, such as "1209 3,12,1". The list goes back to
        // the last link().clearLog(), so tests clear it to look at a single step.
        QStringList frames;
        for (const auto &frame : service.link().frames()) {
            if (frame.pdu() != 1000)
                frames << QString::number(frame.pdu()) + (frame.pdu() == 1030 ? "" : " " + frame.body().toText());
        }
        return frames;
    }

    // Puts a frame on the link without changing the room, which suits junk and answers held back
    // on purpose.
    void send(int pdu, const Value &data) {
        service.link().send(sample::student, pdu, data);
        app.settle();
    }

    // Beyond the screen itself, this checks that nothing of the class is left behind: the
    // orientation is upright again, the menu takes input, and link, speech and class data are
    // gone.
    void expectClassesTab() {
        EXPECT_EQ(app.screen(), "ClassView");
        EXPECT_EQ(Comm::RotateVal, Orientation::Portrait);
        EXPECT_TRUE(NavManager::isShown() && NavManager::menu().childrenTakeInput());
        EXPECT_FALSE(SocketManager::isOpen() || ClassSpeechManager::isRunning() || ClassData::Data);
    }

    // The end has to be set before entering. It lies one minute ahead, and the wait of 70 s
    // reaches past it. The rating alert is open on return.
    void enterUntilRating() {
        room.lesson().end = Clock::wallMs() + kMinute;
        InClass::enter(app);
        ASSERT_TRUE(app.waitFor("本节课已结束", 70s));
    }

    Classroom &room = InClass::prepareLecture(service);
};

// The entry.

TEST_F(LiveLesson, EntryJoinsInOrderAndShowsThePageWithItsHistory) {
    // Drawn before the entry, so these strokes can reach the board only as the page's history.
    for (const auto &command : handwriting("1/8 × 3 = 3/8", {830, 250}, 0x1257C4))
        room.draw(command);
    InClass::enter(app);
    ASSERT_EQ(app.screen(), "ListenView");
    EXPECT_EQ(Comm::RotateVal, Orientation::Landscape);
    EXPECT_FALSE(NavManager::isShown());
    // The order matters: log in, join the lesson, then ask where it stands.
    EXPECT_THAT(sent(), ElementsAre("1030", "1040 " + kLessonId, "1209 8," + kLessonId));
    EXPECT_TRUE(Storage::exists("examRes/" + kLessonId + ".zip") && Storage::exists("examRes/" + kLessonId + "_1.zip"));
    EXPECT_EQ(strokes().size(), 11);
    const auto &page = ExamData::getQuestionList()[0]->pageClipPad;
    EXPECT_TRUE(page->onStage());
    // 0.88 × 1080 is 950.4, checked to within one unit.
    EXPECT_NEAR(page->width(), 0.88 * 1080, 1); // as the replay shows it, so strokes fall on the same words in both

    EXPECT_FALSE(app.shows("上课中"));
    app.tapAt({1000, 500});
    EXPECT_TRUE(app.shows("00:43:"));
    app.shot("classroom-top-bar");
    app.advance(4s);
    // Two seconds after this drag, and six after the tap, the bar is up. Four more without a touch
    // and it is gone.
    app.drag({1000, 600}, {1000, 400});
    app.advance(2s);
    EXPECT_TRUE(app.shows("上课中"));
    app.advance(4s);
    EXPECT_FALSE(app.shows("上课中"));
}

TEST_F(LiveLesson, TabBarIgnoresTouchesWhileThePaperLoads) {
    // The held paper keeps the entry on its loading screen, so the tap below falls where the tab
    // bar lies.
    service.failNext("/get_paper_flash", Fault::hang());
    InClass::enter(app);
    EXPECT_TRUE(app.shows("50%"));
    app.shot("classroom-entry");
    app.tapAt({130, 1840});
    EXPECT_EQ(app.screen(), "ClassCenterView");
    service.release();
    EXPECT_TRUE(app.waitUntil([&] { return app.screen() == "ListenView"; }));
}

TEST_F(LiveLesson, EntryWaitsPastFramesThatAreNotItsAnswer) {
    room.draw(stroke(1));
    // The page turn and the vote go out before the reply, so the entry must pass over them while
    // it waits for 5311. What follows the reply must be kept until the classroom can take it. The
    // board then ends with stroke 2 alone, the greeting is shown and the student may not write.
    service.link().on(1209, "8", [&](const Frame &frame) {
        room.turnTo(1);
        room.askVote();
        frame.reply(5311, room.lessonInfo());
        room.draw(undoCommand()); // these arrive while the classroom slides in
        room.draw(stroke(2));
        room.say(room.teacher(), "同学们好");
        room.mute(sample::student);
    });
    InClass::enter(app);
    EXPECT_THAT(strokes(), ElementsAre(2));
    EXPECT_TRUE(app.shows("同学们好"));
    EXPECT_FALSE(ClassData::getIMPower());
}

TEST_F(LiveLesson, MutedStudentIsToldSoOnEntering) {
    room.mute(sample::student);
    InClass::enter(app);
    EXPECT_TRUE(app.shows("老师已禁止发言"));
    EXPECT_FALSE(app.showsNamed("message"));
}

TEST_F(LiveLesson, EntryThatCannotGoOnReturnsToTheClassesTab) {
    InClass::openTab(app);
    // Each refusal shows its message and is back on the tab within three seconds, so the second
    // attempt can start there without opening the tab anew.
    const auto tryEntering = [&](const char *message) {
        app.tap("进入课堂");
        EXPECT_TRUE(app.waitFor(message));
        app.advance(3s);
    };
    const auto paperId = std::exchange(room.lesson().paperId, "no-such-paper");
    tryEntering("没有找到这份试卷");
    expectClassesTab();

    room.lesson().paperId = paperId;
    room.lesson().kind = Lesson::Kind(7);
    tryEntering("暂不支持这种课程");
    expectClassesTab();
}

TEST_F(LiveLesson, StoredPackagesCarryALectureWithoutItsPaperButNotAnAnswering) {
    InClass::enter(app); // which stores the packages
    LiveClass::openClassesTab();
    app.settle();
    // From here on the service cannot deliver the paper, so the lecture has to run on the stored
    // packages, with an empty question list.
    room.lesson().paperId = "no-such-paper";
    app.tap("进入课堂");
    EXPECT_TRUE(app.waitUntil([&] { return app.screen() == "ListenView"; }));
    EXPECT_TRUE(ExamData::getQuestionList().empty());
    service.clearLog();
    app.swapTo("ClassCenterView", Value::record({{"type", 2}, {"autoInter", true}})); // as from the result
    EXPECT_TRUE(app.waitUntil([&] { return app.screen() == "ListenView"; }));
    EXPECT_EQ(service.count("/get_paper_info"), 0);

    LiveClass::openClassesTab();
    app.settle();
    // Answering needs the questions themselves, which the packages do not replace, so the same
    // missing paper now ends the entry.
    room.lesson().kind = Lesson::Kind::Exam;
    app.tap("进入课堂");
    EXPECT_TRUE(app.waitFor("加载习题出错!"));
    app.advance(3s);
    expectClassesTab();
}

TEST_F(LiveLesson, LessonInformationThatDoesNotComeIsAskedForAgain) {
    service.link().ignore(1209);
    InClass::openTab(app);
    app.tap("进入课堂");
    ASSERT_TRUE(app.waitFor(kNetworkAlert));
    service.link().ignore(1209, false);
    app.tap("确定");
    EXPECT_EQ(app.screen(), "ListenView");
    // The first request was ignored and the second follows the confirmation. No 1050 lies between
    // them, so the retry stays in the class it had joined.
    EXPECT_EQ(service.link().count(1209), 2);
    EXPECT_EQ(service.count("1050"), 0);
}

// The lock of the connect stays behind the alert until a login reply comes, however often the student tries again.
TEST_F(LiveLesson, RefusedLinkKeepsInputLockedBehindItsAlertUntilALoginComes) {
    service.link().stop();
    InClass::openTab(app);
    app.tap("进入课堂");
    for (int attempt = 0; attempt < 2; ++attempt) {
        ASSERT_TRUE(app.waitFor(kNetworkAlert));
        EXPECT_TRUE(LockScreenManager::isLocked());
        // The link comes up only at the second alert, so the first confirmation runs into the
        // refusal again. start() returns a text that is empty on success.
        if (attempt == 1) {
            ASSERT_EQ(service.link().start(), "");
        }
        app.tap("确定");
    }
    EXPECT_TRUE(app.waitUntil([&] { return app.screen() == "ListenView"; }));
    EXPECT_FALSE(LockScreenManager::isLocked());
}

TEST_F(LiveLesson, FirstEntryGoesOnThoughTheServiceCountsTheLessonAsNotBegun) {
    // The view is opened directly here, since the tab would hold the student back until the start.
    room.lesson().start = Clock::wallMs() + 2 * kMinute;
    app.logIn(sample::student);
    app.swapTo("ClassCenterView");
    app.advance(2s);
    EXPECT_EQ(app.screen(), "ListenView");
}

// What stands in an archive's place would come again however often the student confirmed.
TEST_F(LiveLesson, EntryGivesUpWhenNeitherHostSendsAnArchive) {
    // Two spoiled answers, one for each host. The second confirmation must lead out instead of
    // asking a third time, and what came must not be stored as an archive.
    service.failNext("/get_mobile_flash", Fault::garble(), 2);
    InClass::openTab(app);
    app.tap("进入课堂");
    for (int alert = 0; alert < 2; ++alert) {
        ASSERT_TRUE(app.waitFor(kNetworkAlert));
        app.tap("确定");
    }
    app.advance(1s);
    expectClassesTab();
    EXPECT_EQ(service.count("/get_mobile_flash"), 2);
    EXPECT_FALSE(Storage::exists("examRes/" + kLessonId + ".zip"));
}

TEST_F(LiveLesson, ReconnectAfterTheEndDoesNotEnterTheNextLesson) {
    InClass::enter(app);
    // The lesson is over before the link drops, so the reconnect finds that its lesson has gone.
    // The single 1040 shows that no other lesson was joined.
    room.lesson().end = Clock::wallMs();
    service.link().drop();
    app.settle();
    app.tap("确定");
    app.advance(2s);
    expectClassesTab();
    EXPECT_EQ(service.link().count(1040), 1);
}

TEST_F(LiveLesson, BackFromTheResultToTheNextLessonLoadsThatLessonsPaper) {
    InClass::enter(app);
    room.lesson().end = Clock::wallMs(); // the service names the next lesson now
    service.clearLog();
    app.swapTo("ClassCenterView", Value::record({{"type", 2}, {"autoInter", true}}));
    app.settle();
    ASSERT_EQ(service.count("/get_paper_info"), 1);
    // The two checks belong together: the paper asked for is not the old lesson's, and it is the
    // one the class data now names.
    EXPECT_NE(service.lastBody("/get_paper_info")["lesson_id"], sample::currentClass.id);
    EXPECT_EQ(service.lastBody("/get_paper_info")["lesson_id"], ClassData::Data->lessonId());
}

// The entry's work ends with its link: a download that finishes afterwards takes the student nowhere.
TEST_F(LiveLesson, LinkLostDuringTheDownloadEndsThatEntry) {
    service.failNext("/get_mobile_flash", Fault::hang());
    InClass::openTab(app);
    app.tap("进入课堂");
    app.settle();
    // The link goes while the first package is still held, and release() then lets that download
    // finish without an entry to serve.
    service.link().drop();
    app.settle();
    service.release();
    ASSERT_TRUE(app.waitFor(kNetworkAlert));
    app.advance(20s);
    EXPECT_FALSE(ClassSpeechManager::isRunning());
    // The second package is missing because the ended entry did not go on to fetch it.
    EXPECT_FALSE(Storage::exists("examRes/" + kLessonId + "_1.zip"));
    EXPECT_EQ(app.screen(), "ClassCenterView");
    app.tap("确定");
    EXPECT_TRUE(app.waitUntil([&] { return app.screen() == "ListenView"; }));
    EXPECT_FALSE(AlertManager::isShowing());
    // The first entry was cut off before it asked for the lesson's information, so the one request
    // is the second entry's.
    EXPECT_EQ(service.link().count(1209), 1);
    EXPECT_EQ(service.count("/get_mobile_flash"), 1); // the package that came is read, not fetched again
}

TEST_F(LiveLesson, FailedExitOnTheWayBackInLeadsToTheClassesTab) {
    InClass::enter(app);
    service.failNext("1050", Fault::drop());
    service.link().drop();
    app.settle();
    app.tap("确定");
    // The first tap confirms the lost link, the second the exit that failed on the way back in.
    app.tap("确定");
    expectClassesTab();
}

// The lecture.

TEST_F(LiveLesson, BoardFollowsStrokesUndoAndQuickPageSwitches) {
    InClass::enter(app);
    // The undo removes stroke 2, the last one before it, which leaves 1 and 3.
    for (const auto &command : {stroke(1), stroke(2), undoCommand(), stroke(3)})
        room.draw(command);
    app.settle();
    EXPECT_THAT(strokes(), ElementsAre(1, 3));

    // Two page turns without settling between them: stroke 4 belongs to the page that was passed
    // and must not end up on page 3.
    room.turnTo(2);
    room.draw(stroke(4));
    room.turnTo(3);
    room.draw(stroke(5));
    room.askVote();
    app.settle();
    EXPECT_THAT(strokes(), ElementsAre(5));
    const auto questions = ExamData::getQuestionList();
    // Pages count from 1 and the list from 0, so page 3 is questions[2].
    EXPECT_TRUE(questions[2]->pageClipPad->onStage());
    EXPECT_FALSE(questions[0]->pageClipPad->onStage());
    app.shot("classroom-vote");
    service.link().clearLog();
    app.tap("理解了");
    EXPECT_THAT(sent(), ElementsAre("1209 3," + kLessonId + ",1"));

    // A page beyond the paper still gets a working board, and the page shown before has to leave.
    room.turnTo(99);
    room.draw(stroke(6));
    app.settle();
    EXPECT_THAT(strokes(), ElementsAre(6));
    EXPECT_FALSE(questions[2]->pageClipPad->onStage());
    // Four kinds of frame with four bad bodies each make 16 frames, from no value at all to a list
    // holding broken JSON. None may disturb the board.
    for (const int pdu : {5304, 5311, 5050, 5303})
        for (const auto &junk : {Value(), Value("x"), Value::list(), Value::list({0, 0, 0, 8, "["})})
            send(pdu, junk);
    EXPECT_THAT(strokes(), ElementsAre(6));
}

TEST_F(LiveLesson, APageThatCannotBeShownStillAsksForTheClassStatus) {
    InClass::enter(app);
    ExamData::getQuestionList()[1]->dataClip_pad = "no page";
    service.clearLog();
    room.turnTo(2);
    app.settle();
    EXPECT_EQ(service.count("1200"), 1) << "which starts the countdown on a first page";
}

TEST_F(LiveLesson, StrokesOfAPageTurnShowUntilTheNewPageArrives) {
    InClass::enter(app);
    room.draw(stroke(1));
    // A page turn makes the app ask for the lesson's information. With that request ignored, the
    // new stroke has to join the old one on the board.
    service.link().ignore(1209);
    room.turnTo(2);
    room.draw(stroke(2));
    app.settle();
    EXPECT_THAT(strokes(), ElementsAre(1, 2));
    // The answer arrives by hand and carries page 2 with its own stroke, so stroke 1 goes now.
    send(5311, room.lessonInfo());
    EXPECT_THAT(strokes(), ElementsAre(2));
}

TEST_F(LiveLesson, BackButtonLeadsToTheResultsThoughTheLinkHasClosed) {
    InClass::enter(app);
    // Closes the link on the app's side alone, with the classroom still open.
    SocketManager::onClose();
    InClass::tapInTopBar(app, "back");
    EXPECT_TRUE(app.waitFor("返回课堂"));
}

// The board fills the width and keeps the design's proportions, so on a tablet it stretches as the page beneath it does
// and the strokes stay on the page's words.
TEST_F(LiveLesson, BoardIsScaledAlikeOnBothAxesInDesignUnits) {
    app.useDevice(Device::Profile::Ios, {768, 1024});
    InClass::enter(app);
    const auto &board = InClass::board();
    EXPECT_EQ(board.scaleX(), 1.5);
    EXPECT_EQ(board.scaleY(), 1.5);
    // 1280 units at 1.5 are 1920 design units. Across, these fill the 1024 points of the screen;
    // down, at 768 / 1080 points to a unit, they make about 1365.
    const auto onScreen = board.globalTransform().mapRect(QRectF(0, 0, 1280, 1280));
    EXPECT_NEAR(onScreen.width(), 1024, 0.5);
    EXPECT_NEAR(onScreen.height(), 1920 * 768 / 1080.0, 0.5);
}

TEST_F(LiveLesson, HandIsLoweredByAPageSwitchSilentlyAndByTheBackButtonAloud) {
    InClass::enter(app);
    service.link().clearLog();
    app.tapNamed("raiseHand");
    room.turnTo(2);
    app.settle();
    app.tapNamed("raiseHand");
    app.tapAt({1000, 500});
    SocketManager::sendMsg(SocketConfig::HEART_PDU); // these keep the last frame waiting past the slide
    SocketManager::sendMsg(SocketConfig::HEART_PDU);
    SocketManager::sendMsg(SocketConfig::HEART_PDU);
    app.tapNamed("back");
    const auto hand = QString("1209 12,%1,%2,").arg(kLessonId).arg(sample::student.id);
    const auto info = "1209 8," + kLessonId;
    // The second raised hand follows without a lowering frame in between, so the page turn lowered
    // the first one silently. Only the back button sends the 0, and it must go out before the new
    // login.
    EXPECT_THAT(sent(), ElementsAre(hand + "1", info, hand + "1", hand + "0", "1030", info));
    EXPECT_TRUE(app.shows("返回课堂"));
    const auto param = ViewManager::top()->param();
    EXPECT_EQ(param[1], 2);
    EXPECT_TRUE(param[2]["source"].isList());
    EXPECT_FALSE(AlertManager::isShowing());
}

TEST_F(LiveLesson, ScriptedTeacherGivesAWholeLesson) {
    // Starts before the first page, so that the script turns to all five itself while the test's
    // clock moves on.
    room.turnTo(0);
    const LessonScript script(service);
    InClass::enter(app);
    for (int page = 1; page <= 5; ++page) {
        ASSERT_TRUE(app.waitFor(QString("第 %1 题").arg(page), 60s));
        // The last page does not announce an answer in the same words, so it is known by another
        // phrase.
        ASSERT_TRUE(app.waitFor(page < 5 ? "答案是" : "每一步", 60s));
        EXPECT_GT(strokes().size(), 10);
        app.shot(QString("classroom-page-%1").arg(page));
    }
    ASSERT_TRUE(app.waitFor("发起了投票"));
    app.tap("理解了");
    // The stored vote is true for this button; the other one sends 0.
    EXPECT_TRUE(room.votes[sample::student]);

    app.tapNamed("raiseHand");
    ASSERT_TRUE(app.waitFor("老师已开启语音"));
    app.advance(1s);
    app.shot("classroom-speaking");
    EXPECT_TRUE(app.waitFor("老师已收回"));
    EXPECT_FALSE(app.showsNamed("speaking"));
}

TEST_F(LiveLesson, OnlyAVotesOwnButtonsAnswerIt) {
    InClass::enter(app);
    service.link().clearLog();
    room.askVote();
    // The page turn follows the vote at once and must take its alert away.
    room.turnTo(1);
    app.settle();
    EXPECT_FALSE(AlertManager::isShowing());
    room.askVote();
    app.settle();
    // This alert takes the vote's place. Its button must not count as an answer, so nothing is
    // sent.
    AlertManager::ShowAlert("别的提示", AlertType::Ok);
    app.tap("确定");
    EXPECT_THAT(sent(), IsEmpty());

    // Asked twice in a row, the vote still gets a single answer.
    room.askVote();
    room.askVote();
    app.settle();
    app.tap("没理解");
    EXPECT_THAT(sent(), ElementsAre("1209 3," + kLessonId + ",0"));
}

TEST_F(LiveLesson, MemberListShowsThosePresent) {
    InClass::enter(app);
    InClass::tapInTopBar(app, "members");
    app.advance(2s);
    EXPECT_TRUE(app.shows("9人"));
    EXPECT_LT(app.positionOf(sample::teacher.name).x(), app.positionOf(sample::student.name).x());
    EXPECT_FALSE(app.shows(sample::secondStudent.name));
    app.shot("classroom-members");
    app.tapNamed("back");
    EXPECT_EQ(app.screen(), "ListenView");
    EXPECT_EQ(service.link().count(2024), 1);

    // The null entry must not be counted, and names that look like markup must appear letter by
    // letter.
    const auto students = Value::list({nullptr});
    for (int number = 1; number <= 19; ++number)
        students.push(Value::record({{"active", true}, {"realName", QString("<b>%1</b>").arg(number)}}));
    service.link().on(2024, [&](const Frame &frame) {
        // The first record is the teacher, absent here, so the count is 19 and not 20.
        frame.reply(5303, Value::list({Value::record({{"active", false}}), Value::record({{"source", students}})}));
    });
    app.advance(6s);
    InClass::tapInTopBar(app, "members");
    EXPECT_TRUE(app.shows("19人"));
    const auto firstRow = app.positionOf("<b>1</b>").y();
    // Six students fill a row, so the seventh stands one row of 320 below the first.
    EXPECT_NEAR(app.positionOf("<b>7</b>").y() - firstRow, 320, 0.5);
    for (int drag = 0; drag < 3; ++drag)
        app.drag({960, 900}, {960, 300});
    app.advance(3s);
    // Four rows make a content of 1280, of which the window shows the last 979.
    EXPECT_NEAR(app.positionOf("<b>19</b>").y() - firstRow, 3 * 320 - (1280 - 979), 0.5);
}

// The end.

TEST_F(LiveLesson, RatingAtTheEndLeavesTheClass) {
    enterUntilRating();
    app.shot("classroom-rating");
    service.clearLog();
    app.tapNamed("star4");
    app.tap("确定");
    // The rating has to be sent before the exit.
    EXPECT_THAT(service.order().mid(0, 2), ElementsAre("1208", "1050"));
    EXPECT_EQ(service.lastBody("1208")["feedback"], 4);
    expectClassesTab();
    // A minute later the rating must not have been asked for again.
    app.advance(60s);
    EXPECT_FALSE(AlertManager::isShowing());
}

TEST_F(LiveLesson, DeclinedRatingLeavesWithoutARequest) {
    enterUntilRating();
    app.tap("取消");
    expectClassesTab();
    EXPECT_EQ(service.count("1208"), 0);
}

TEST_F(LiveLesson, RatingClosedByAnotherAlertLeavesTheBackButton) {
    enterUntilRating();
    // The new alert replaces the rating, and confirming it neither rates nor leaves. The student
    // stays in the classroom and needs the back button to get out.
    AlertManager::ShowAlert("别的提示", AlertType::Ok);
    app.tap("确定");
    ASSERT_EQ(app.screen(), "ListenView");
    InClass::tapInTopBar(app, "back");
    EXPECT_EQ(app.screen(), "ExamResultView");
    EXPECT_EQ(service.count("1208"), 0);
}

} // namespace
