// A class with real sound, through a media server.
#include "classroom/chat/IMMessageData.h"
#include "core/net/SocketManager.h"
#include "exams/ClassData.h"
#include "exams/ExamData.h"
#include "platform/media/MediaRoom.h"
#include "standin/classroom/Handwriting.h"
#include "standin/classroom/MediaNotices.h"
#include "support/AudioTwins.h"
#include "support/InClass.h"
#include "support/MediaServer.h"

using namespace standin;

namespace standin {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in Publication's
// own namespace. A failed comparison then prints a line such as "class r_12 append" instead of raw
// bytes.
void PrintTo(const Publication &publication, std::ostream *out) {
    *out << QStringList({publication.application, publication.name, publication.type}).join(' ').toStdString();
}

} // namespace standin

namespace {

constexpr int kVoice = 900; // higher than any note of the teacher's

// The base's service is built before these members, so the media server can be given its notice
// address. The constructor's body runs after them and hands the server's address back to the
// service.
class ClassWithSound : public Journey {
protected:
    ClassWithSound() { service.setMediaServer(server.address()); }

    // Returns once the microphone is capturing, so a test without a microphone cannot use it. A
    // failed ASSERT_TRUE ends this helper but not the test that called it.
    void getTheWord() {
        room.giveWord(sample::student);
        app.settle();
        ASSERT_TRUE(runUntil([&] { return sound.isCapturing(); }));
    }

    // Leaves the network alert open. rejoin() taps that alert's button, so the two belong together
    // in this order.
    void loseLink() {
        service.link().drop();
        ASSERT_TRUE(app.waitFor("网络连接失败"));
    }

    void rejoin() {
        app.tap("确定");
        app.advance(2s);
    }

    // Checks the whole state of a listener: the teacher is heard, and capture, microphone power
    // and the speaking sign are all off. One of the three still on is enough to fail.
    void expectListening() {
        EXPECT_EQ(app.screen(), "ListenView");
        EXPECT_TRUE(sound.waitToHear());
        EXPECT_FALSE(sound.isCapturing() || ClassData::getMicPower() || app.showsNamed("speaking"));
    }

    MediaServer server{service.url(kPublishNotices)};
    AudioTwins sound;
    Classroom &room = InClass::prepareLecture(service);
};

TEST_F(ClassWithSound, StudentHearsTheTeacherAndIsHeardWhileHavingTheWord) {
    InClass::enter(app);
    expectListening();

    sound.hum(kVoice);
    // Counted before the word is given, so that the student's own stream shows as exactly one
    // more.
    const auto teachersPublications = publications(service).size();
    getTheWord();
    EXPECT_TRUE(app.shows("老师已开启语音，请说话！") && app.showsNamed("speaking"));
    EXPECT_FALSE(sound.isSpeakerOpen());
    // This status must not end the student's turn: the classmate below still has to hear the voice
    // after it.
    service.link().send(sample::student, 5050, Value::list({"micStatus=5"}));
    app.settle();
    {
        const auto id = QString::number(sample::currentClass.id);
        // A second client listens in the same room. Its scope ends the connection before the word
        // is taken back.
        MediaRoom classmate(server.address() + id, {});
        ASSERT_TRUE(runUntil([&] { return classmate.isConnected(); }));
        classmate.play("r_" + id);
        EXPECT_TRUE(sound.waitToHear(kVoice));
        // Published so that the lesson's recording keeps the student's voice.
        const auto published = publications(service);
        // The size is asserted first because back() is the student's stream only if one was added.
        ASSERT_EQ(published.size(), teachersPublications + 1);
        EXPECT_EQ(published.back(), (Publication{.application = "class", .name = "r_" + id, .type = "append"}));
    }

    room.takeWordBack();
    EXPECT_TRUE(app.waitFor("老师已收回您的语音权限！"));
    expectListening();

    app.swapTo("LessonView");
    EXPECT_FALSE(sound.isSpeakerOpen());
}

TEST_F(ClassWithSound, LostLinkStopsTheMicrophoneAndKeepsBoardAndChat) {
    InClass::enter(app);
    room.draw(lineCommand({0, 0}, {100, 100}, 0));
    room.say(room.teacher(), "请看黑板");
    getTheWord();
    loseLink();
    EXPECT_FALSE(sound.isCapturing());
    // The microphone stops because of the link, so the message about the teacher taking the word
    // back must not appear.
    EXPECT_FALSE(app.shows("老师已收回"));

    rejoin();
    expectListening();
    // The stroke comes again with the lesson's history, and one outline shows that it is not drawn
    // twice.
    EXPECT_EQ(InClass::board().strokes().outlines().size(), 1);
    EXPECT_TRUE(app.shows("请看黑板"));
    EXPECT_EQ(service.link().count(1030), 3);
    // Rejoining uses the paper that the first entry loaded.
    EXPECT_EQ(service.count("/get_paper_flash"), 1);
}

TEST_F(ClassWithSound, AnswersOutliveALostLinkAndTheResultLeadsBackToClass) {
    room.turnTo(0);
    room.lesson().kind = Lesson::Kind::Exam;
    room.lesson().start -= 5 * kMinute;
    InClass::enter(app);
    EXPECT_TRUE(sound.waitToHear());
    app.tapNamed("optionB");
    loseLink();
    rejoin();
    app.tapNamed("question2");
    app.tapNamed("optionC");
    app.tap("交卷");
    app.tap("确认交卷");
    ASSERT_TRUE(app.waitFor("老师阅卷中"));
    // B was chosen before the link was lost and C after the return, so finding both in the
    // submission proves that the earlier answer was kept.
    EXPECT_EQ(service.school().student(sample::student)->submissions[sample::currentClass].answers.mid(0, 2),
              QStringList({"B", "C"}));

    room.turnTo(1);
    room.turnTo(2);
    room.draw(lineCommand({0, 0}, {100, 100}, 0));
    app.settle();
    expectListening();
    EXPECT_EQ(InClass::board().strokes().outlines().size(), 1);
    EXPECT_TRUE(IMMessageData::belongsTo(sample::currentClass, sample::student));

    // There are two ways back from the results: the teacher turns to page 3, or the student taps
    // the button. Both must restore the sound without asking for the paper again, which is why the
    // log is cleared just before.
    for (const bool isCalledByTeacher : {true, false}) {
        getTheWord();
        app.advance(6s);
        InClass::tapInTopBar(app, "back");
        EXPECT_FALSE(sound.isCapturing() || sound.isSpeakerOpen());
        service.clearLog();
        if (isCalledByTeacher)
            room.turnTo(3);
        else
            app.tap("返回课堂");
        app.settle();
        expectListening();
        EXPECT_EQ(service.count("/get_paper_info"), 0);
    }
}

// Entering again, the student goes on hearing the class until the service has let them leave it.
TEST_F(ClassWithSound, EntryStopsTheSoundOnlyAtTheExitsReply) {
    InClass::enter(app);
    expectListening();
    // The exit request hangs until release(), which holds the entry at the point where the
    // questions are gone but the speaker and the link are still open.
    service.failNext("1050", Fault::hang());
    app.swapTo("ClassCenterView");
    app.settle();
    EXPECT_TRUE(sound.isSpeakerOpen() && SocketManager::isOpen());
    EXPECT_TRUE(ExamData::getQuestionList().empty());
    service.release();
    app.advance(2s);
    expectListening();
}

TEST_F(ClassWithSound, LessonsEndTakesTheWordBack) {
    room.lesson().end = Clock::wallMs() + kMinute;
    InClass::enter(app);
    getTheWord();
    // The lesson ends one minute after the line above was set, so 70 s leaves ten to spare.
    ASSERT_TRUE(app.waitFor("本节课已结束", 70s));
    EXPECT_FALSE(sound.isCapturing());
    app.tap("取消");
    EXPECT_FALSE(sound.isSpeakerOpen());
}

TEST_F(ClassWithSound, ClassGoesOnWithoutDevices) {
    sound.hasSpeaker = sound.hasMicrophone = false;
    InClass::enter(app);
    // The word is given directly here, as getTheWord() would wait for a capture that cannot begin.
    room.giveWord(sample::student);
    EXPECT_TRUE(app.waitFor("老师已开启语音"));
    EXPECT_TRUE(app.showsNamed("speaking"));
    EXPECT_FALSE(sound.isCapturing());
}

TEST_F(ClassWithSound, AddressOfAnotherKindIsRefusedAloud) {
    service.setMediaServer("file:///class?room=");
    service.link().on(1040, [](const Frame &) {});
    // A 1209 whose body begins with 8 asks for the lesson's information, and 5311 carries it back.
    service.link().on(1209, "8", [&](const Frame &frame) { frame.reply(5311, room.lessonInfo()); });
    InClass::openTab(app);
    app.tap("进入课堂");
    EXPECT_TRUE(app.waitFor("连接语音服务器失败"));
}

} // namespace
