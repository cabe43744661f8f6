/*
 * Replays explained questions through the app's screens and checks that sound, strokes and the
 * shown time agree. A test taps or drags, lets app time pass, then reads the outcome from the
 * sound log, the outlines on the board and the service's request count. A failure is queued just
 * before the gesture whose request it is to strike, so its place between two taps matters.
 */
#include "core/base/Comm.h"
#include "core/shell/AlertManager.h"
#include "core/shell/LockScreenManager.h"
#include "core/shell/ViewManager.h"
#include "platform/display/Stage.h"
#include "review/ReviewPlayer.h"
#include "standin/Sounds.h"
#include "support/AudioTwins.h"
#include "support/Recordings.h"

using Recordings::pitchAt;
using standin::Fault;

namespace {

constexpr auto kClips = "/zizezo_rs/videoRes/";
constexpr QPointF kOnBoard{300, 700};

// Counts the outlines on the board now, so a seek backwards lowers the number and a restarted
// question brings it to 0.
int strokes() {
    return int(Recordings::board().strokes().outlines().size());
}

// On the seek bar of a timeline of 20 seconds.
QPointF barAt(double second) {
    // Second 5 lies at 592 + 816 * 5 / 20 = 796 and the end at 1408. A second beyond 20 gives a
    // point to the right of the bar.
    return {592 + 816 * second / 20, 1030};
}

} // namespace

// The lesson has explanations of its questions 1, 3 and 5.
class Replay : public Journey {
protected:
    Replay() {
        app.logIn(sample::student);
        Recordings::openReview(*this, sample::pastLesson);
    }

    // Drops what was heard before, so only sound within the window counts. The window is real app
    // time: the replay moves on by it, and later checks must allow for that.
    bool staysSilentFor(Duration time) {
        sound.forget();
        app.advance(time);
        return sound.heard().empty();
    }

    // Opens the player with one explained question and a pay function. The 22 seconds outlast the
    // 20-second replay, so the offer that ends the trial is already on show when this returns.
    void openTrial(Callback<> pay) {
        app.push(ReviewPlayer::ModName, ReviewPlayer::Options{.examName = sample::pastLesson.name,
                                                              .lessonId = sample::pastLesson,
                                                              .explainedQuestions = Value::list({"103"}),
                                                              .payFunction = std::move(pay)}
                                            .toParam());
        app.advance(22s);
    }

    // A member is built before the constructor's body runs, so the sound log exists before the
    // review opens.
    AudioTwins sound;
};

TEST_F(Replay, PlaysTheExplainedQuestionsInTurnAndLeavesInSilence) {
    int closings = 0;
    Owner listener;
    ViewManager::Dis.on(ReviewPlayer::ModName, &listener, [&] { ++closings; });
    app.tap("播放");
    EXPECT_EQ(Device::orientation(), Orientation::Landscape);
    EXPECT_TRUE(Device::isKeptAwake());
    EXPECT_TRUE(app.shows("00:20")) << "the 40 idle seconds are cut";
    EXPECT_TRUE(sound.heard().empty()) << "measuring the clips makes no sound";

    ASSERT_TRUE(app.waitFor("00:19", 21s));
    EXPECT_NE(sound.pitch(), 0);
    app.shot("review-replay");
    // A drag of 60 units across the board is no tap, so the question buttons must stay hidden.
    app.drag(kOnBoard, kOnBoard + QPointF(0, 60));
    EXPECT_FALSE(app.showsNamed("question3"));
    // The second request is the one for question 3, sent without a tap once question 1 has run
    // out.
    EXPECT_TRUE(app.waitUntil([&] { return service.count("2012") == 2; }, 3s));
    EXPECT_EQ(service.lastBody("2012")["questionId"], 103);

    app.advance(18s);
    app.tapAt(kOnBoard);
    app.tapNamed("pause");
    app.shot("review-replay-questions");
    // Going back to a question that was already played sends no new request, yet starts it with an
    // empty board.
    app.tapNamed("question1");
    EXPECT_EQ(service.count("2012"), 2);
    EXPECT_EQ(strokes(), 0);

    app.tapNamed("question5");
    app.advance(25s);
    EXPECT_TRUE(staysSilentFor(2s)) << "nothing follows the last question";
    // After the last question the large button plays that question again from its start.
    app.tapNamed("largePlay");
    EXPECT_EQ(strokes(), 0);
    EXPECT_FALSE(staysSilentFor(2s));

    app.tapNamed("back");
    // Activation normally lets an interrupted replay go on, so it is sent here to prove that a
    // closed player no longer reacts to it.
    stage().dispatch(Stage::Activate);
    EXPECT_TRUE(staysSilentFor(2s));
    EXPECT_EQ(app.screen(), "ReviewLesson");
    EXPECT_EQ(Device::orientation(), Orientation::Portrait);
    EXPECT_FALSE(Device::isKeptAwake());
    EXPECT_EQ(closings, 1);
}

TEST_F(Replay, SoundAndStrokesStayInStepThroughSeeksAndPauses) {
    Recordings::serve(service, 20, 20);
    app.tap("播放");
    // Ties both outputs to one second: at second 8 the pitch is within 10 of pitchAt(8) and 9
    // strokes are drawn, because second 0 has a stroke of its own.
    const auto expectAt = [&](int second) {
        EXPECT_NEAR(sound.pitch(), pitchAt(second), 10);
        EXPECT_EQ(strokes(), second + 1);
    };
    // The replay is still in second 8 after 9.5 seconds, as its start takes up part of that time.
    app.advance(9500ms);
    expectAt(8);

    app.drag(barAt(8), barAt(3.5));
    app.advance(400ms);
    expectAt(3);
    app.advance(2s);
    expectAt(5);

    stage().dispatch(Stage::Deactivate);
    EXPECT_TRUE(staysSilentFor(3s));
    stage().dispatch(Stage::Activate);
    EXPECT_FALSE(staysSilentFor(1200ms));

    // A pause by hand must outlive a trip to the background, unlike the interruption above, which
    // ends by itself on activation.
    app.tapNamed("pause");
    stage().dispatch(Stage::Deactivate);
    stage().dispatch(Stage::Activate);
    EXPECT_TRUE(staysSilentFor(3s));
    // Seven strokes mean second 6, where the 1.2 seconds of play above ended. The silent seconds
    // since then added none.
    EXPECT_EQ(strokes(), 7);

    // barAt(21) is 1448.8, past the bar's end at 1408, so the seek is held to the end and the next
    // question is requested.
    app.drag(barAt(6), barAt(21));
    EXPECT_EQ(service.lastBody("2012")["questionId"], 103) << "a seek to the end ends the question";
}

TEST_F(Replay, AFollowingQuestionWithoutSoundBeginsAtSecondZero) {
    Recordings::serve(service, 3, 3);
    service.get(kClips, [](const auto &) { return standin::Reply::error(404); });
    app.tap("播放");
    app.advance(3500ms);
    // No stroke right after the change of question and one a second later show that the second
    // question counts from its own start and not on from the first one's time.
    EXPECT_EQ(strokes(), 0);
    app.advance(1s);
    EXPECT_EQ(strokes(), 1);
    EXPECT_EQ(service.count("2012"), 2);
}

TEST_F(Replay, ControlsDoNothingWithoutATimeline) {
    // An empty record is an answer without a timeline: the message appears, the screen is not left
    // locked, and neither play nor the seek sends another request.
    service.failNext("2012", Fault::answer(Value::record()));
    app.tap("播放");
    EXPECT_TRUE(app.shows("此题未讲解!"));
    EXPECT_FALSE(LockScreenManager::isLocked());
    app.tapNamed("play");
    app.drag(barAt(0), barAt(10));
    app.advance(3s);
    EXPECT_EQ(service.count("2012"), 1);

    // Here the timeline arrives but the clip's answer is held back. Ten seconds later the replay
    // has still not begun.
    service.failNext(kClips, Fault::hang());
    app.tapAt(kOnBoard);
    app.tapNamed("question3");
    app.tapNamed("play");
    app.advance(10s);
    EXPECT_FALSE(app.showsNamed("pause")) << "a clip that never begins to come is waited for";
    EXPECT_EQ(strokes(), 0);
}

TEST_F(Replay, AClipThatBeginsButNeverTellsItsLengthIsGivenUp) {
    auto clip = standin::explanationClip(12, 1);
    // Both words have eight letters, so the clip keeps its size and the position of every other
    // byte, and only the length can no longer be found.
    clip.replace("duration", "durat1on");
    service.get(kClips, [clip](const auto &) { return standin::Reply::bytes(clip, "video/x-flv"); });
    app.tap("播放");
    app.advance(2s);
    // After 2 seconds the player still waits for the length. It must give up within the next 10
    // and let the strokes run.
    EXPECT_FALSE(app.showsNamed("pause"));
    EXPECT_TRUE(app.waitUntil([&] { return strokes() > 0; }, 10s));
}

TEST_F(Replay, AClipThatFailsAfterASeekLetsTheStrokesGoOn) {
    app.tap("播放");
    // Queued after the replay was started, so that the failure meets the request made by the seek.
    service.failNext(kClips, Fault::refuse(404));
    app.drag(barAt(0), barAt(3.5));
    EXPECT_TRUE(app.waitFor("00:05", 3s));
    EXPECT_TRUE(app.waitUntil([&] { return sound.pitch() != 0; }, 10s));
}

TEST_F(Replay, ALateSeekDoesNotUndoAPause) {
    app.tap("播放");
    service.failNext(kClips, Fault::hang());
    app.drag(barAt(0), barAt(3.5));
    app.tapNamed("pause");
    // Lets the held answer arrive after the pause. The time stays at 00:03, the whole seconds of
    // 3.5.
    service.release();
    EXPECT_TRUE(staysSilentFor(3s));
    EXPECT_TRUE(app.shows("00:03"));
}

// Nor does one that settles while the finger holds the knob: the replay waits for the release and its own seek.
TEST_F(Replay, ALateSeekWaitsForTheFingerOnTheKnob) {
    app.tap("播放");
    service.failNext(kClips, Fault::hang());
    app.drag(barAt(0), barAt(3.5));
    const int drawn = strokes();
    app.press(barAt(3.5));
    // This release frees the held answer, while app.release() below lifts the finger. Between the
    // two, sound, time and strokes must all stand still.
    service.release();
    EXPECT_TRUE(staysSilentFor(3s));
    EXPECT_TRUE(app.shows("00:03"));
    EXPECT_EQ(strokes(), drawn);
    app.release();
    EXPECT_TRUE(app.waitFor("00:05", 3s));
}

TEST_F(Replay, ASeekIntoAClipsLastSecondLeavesThatClipSilent) {
    app.tap("播放");
    app.advance(3500ms);
    app.drag(barAt(2), barAt(11.5));
    // Pausing and playing again must not start the clip either. From 11.5 the half second of
    // listening reaches second 12 at most.
    app.tapNamed("pause");
    app.tapNamed("play");
    EXPECT_TRUE(staysSilentFor(500ms));
}

TEST_F(Replay, ATrialEndsWithTheOfferToBuy) {
    int payments = 0;
    int answers = 0;
    Owner opener;
    const Callback<> pay{&opener, [&] {
                             ++payments;
                             ViewManager::AddView("SetSexView");
                         }};
    openTrial(pay);
    EXPECT_FALSE(app.shows("得分"));
    ASSERT_TRUE(app.shows("要购买完整课程吗"));
    app.shot("review-trial-end");
    app.tap("取消");
    EXPECT_EQ(app.screen(), "ReviewLesson");
    EXPECT_EQ(Device::orientation(), Orientation::Portrait);

    openTrial(pay);
    app.tap("确定");
    EXPECT_EQ(payments, 1);
    // mid(1) leaves out the lowest screen. The player is gone from the stack, so the view opened
    // by the pay function lies directly on the review.
    EXPECT_EQ(app.screens().mid(1), (QStringList{"ReviewLesson", "SetSexView"}));

    app.tapNamed("back");
    // This pay function asks a question of its own. Closing the trial must neither take that box
    // away nor answer it.
    openTrial({&opener, [&] {
                   AlertManager::ask("先设置支付密码？", AlertType::YesNo, {&opener, [&] { ++answers; }});
               }});
    app.tap("确定");
    EXPECT_TRUE(app.shows("先设置支付密码？"));
    EXPECT_EQ(answers, 0);
}

TEST_F(Replay, ALongTitleLosesTheEndOfItsFirstLineAndOnlyAStillFingerTogglesTheBar) {
    const QString name = "分数的加减法与应用题综合练习及易错题分析，期末复习专题讲解，附历年真题与解题思路详细说明";
    app.push(ReviewPlayer::ModName, ReviewPlayer::Options{.examName = name,
                                                          .lessonId = sample::pastLesson,
                                                          .explainedQuestions = Value::list({"103"})}
                                        .toParam());
    const auto texts = app.texts();
    // The title is looked up as a beginning of the full name, so a shortened title matches only if
    // nothing, such as an ellipsis, is added to it.
    const auto title = std::ranges::find_if(texts, [&](const QString &text) { return name.startsWith(text); });
    ASSERT_NE(title, texts.end());
    EXPECT_LT(title->size(), name.size());
    app.shot("review-replay-long-title");

    app.press(kOnBoard);
    // The finger moves 16 units and comes back to where it began. Comparing only press and release
    // points would take this for a tap.
    app.moveTo(kOnBoard + QPointF(16, 0));
    app.moveTo(kOnBoard);
    app.release();
    app.settle();
    EXPECT_FALSE(app.showsNamed("question3"));
    app.tapAt(kOnBoard);
    EXPECT_TRUE(app.showsNamed("question3"));
}
