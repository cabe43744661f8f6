/*
 * Drives the classroom chat in both directions: the student writes, picks faces and sends photos
 * through the app, while the test's classroom object speaks for classmates and the teacher. What
 * was sent is read from the socket frames, what joined the chat from IMMessageData, and picture
 * traffic from the HTTP requests counted by path. The room is prepared with the fixture, but
 * entering it is left to each test, because the device and an initial mute have to be set before
 * InClass::enter(). The later tests hold back or drop replies to count how often a row asks for
 * its picture or head.
 */
#include "standin/routes/Chat.h"
#include "classroom/chat/IMMessageData.h"
#include "core/base/AccountData.h"
#include "core/base/LanguageManager.h"
#include "core/net/SocketManager.h"
#include "core/shell/AlertManager.h"
#include "platform/data/Amf3.h"
#include "platform/data/Json.h"
#include "platform/device/Storage.h"
#include "platform/display/Stage.h"
#include "platform/media/Images.h"
#include "standin/school/Pictures.h"
#include "support/FakePhotos.h"
#include "support/InClass.h"

using standin::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto kUpload = "/imageMessageServlet";
// Also matches the files below it, so a count covers the requests for pictures in this folder.
constexpr auto kPictureFolder = "/zizezo_rs/imImage/";

class Chat : public Journey {
protected:
    // Types without sending. What sends the text differs by device: the return key, closing the
    // keyboard or a button.
    void write(const QString &text) {
        app.tapNamed("message");
        app.tapNamed("chatInput");
        app.type(text);
    }
    void sendPhoto() {
        // The choice has to be set before the tap on the album, which picks it up.
        photos.willChoose(Images::decode(standin::answerSheetPicture()));
        pickPhoto();
    }
    void pickPhoto() {
        app.tapNamed("message");
        app.tapNamed("pictures");
        app.tap("相册");
    }
    void hear(const QString &text) {
        room.say(classmate, text);
        // The first condition guards last(), which dereferences the newest message and there may
        // be none yet. The text has to differ from the message before it, or the wait ends before
        // the new one arrives. A failed assertion leaves just this helper; the test goes on.
        ASSERT_TRUE(app.waitUntil([&] { return IMMessageData::GetNewData() && last() == text; }));
        app.settle();
    }
    void receivePicture(const QString &path) {
        room.show(classmate, path);
        // A picture message carries its path as its contents, so the path is what to wait for.
        ASSERT_TRUE(app.waitUntil([&] { return IMMessageData::GetNewData() && last() == path; }));
        app.settle();
    }

    [[nodiscard]] static QString last() { return IMMessageData::GetNewData()->contents(); }
    [[nodiscard]] QStringList sentTexts() {
        // Gives the frames time to reach the service.
        app.advance(1s);
        QStringList texts;
        // Takes in the frames sent since the class was entered, so later calls in a test return
        // the earlier texts again. The fourth field of a frame is itself an AMF3 record, with the
        // text inside as UTF-8 bytes.
        for (const auto &frame : service.link().frames(1206))
            texts << QString::fromUtf8((*Amf3::decode(frame.body()[3].toBytes()))["msgContent"].toBytes());
        return texts;
    }

    // Runs while the fixture is built, so the lecture exists before a test body can enter it.
    standin::Classroom &room = InClass::prepareLecture(service);
    const standin::Person &classmate = standin::Classroom::classmates().front();
    FakePhotos photos;
};

} // namespace

TEST_F(Chat, TextsFacesAndPicturesGoBothWays) {
    // The same 2 comes back further down, as the second field of the message frame and as the last
    // number of the upload's data.
    room.turnTo(2);
    InClass::enter(app);
    write("老师好");
    EXPECT_TRUE(app.shows("老师好"));
    app.shot("chat-writing");
    app.key(Qt::Key_Return);
    EXPECT_TRUE(app.shows("李小明: 老师好"));

    app.tapNamed("message");
    app.tapNamed("faces");
    app.shot("chat-faces");
    EXPECT_FALSE(app.showsNamed("[晕]"));
    // The face is not on the first page; dragging 700 to the left brings it in. Tapping it sends
    // it at once, with no return key.
    app.drag({1400, 760}, {700, 760});
    app.tapNamed("[晕]");
    EXPECT_TRUE(app.shows("李小明: [晕]"));
    EXPECT_THAT(sentTexts(), ElementsAre("老师好", "[晕]"));
    EXPECT_EQ(service.link().frames(1206)[0].body()[1].toText(), "2");

    sendPhoto();
    EXPECT_TRUE(app.shows("李小明: [图片]"));
    ASSERT_EQ(service.count(kUpload), 1);
    EXPECT_EQ(service.requests(kUpload)[0].query("data"), "[1210,1002,50001,2]");

    // Markup in a message has to appear as typed and not be interpreted.
    hear("<b>x</b>");
    EXPECT_TRUE(app.shows("张子涵: <b>x</b>"));
    receivePicture(standin::storeChatPicture(service, standin::answerSheetPicture()));
    // The stored chat has the student's text, face and photo, then the classmate's text and
    // picture: five in all.
    EXPECT_EQ(Json::parse(*Storage::read("1002.txt"))->size(), 5);

    app.tapNamed("openHistory");
    app.shot("chat-history-picture");
    app.tapNamed("chatPicture");
    EXPECT_EQ(app.screen(), "IMImgView");
    app.shot("chat-viewer");
    // A single tap leaves the viewer open; it takes a double tap to close it.
    app.tapAt({960, 540});
    EXPECT_EQ(app.screen(), "IMImgView");
    app.doubleTapAt({960, 540});
    EXPECT_EQ(app.screen(), "ListenView");

    app.tapNamed("closeHistory");
    app.tapNamed("openHistory");
    EXPECT_EQ(service.count(kPictureFolder), 1) << "A picture is fetched once.";
    // The history opens at its newest message, so it is dragged down three times to get back to
    // the first ones.
    for (int drags = 0; drags < 3; ++drags)
        app.drag({1300, 720}, {1300, 1030}, 1s);
    EXPECT_TRUE(app.shows("李小明: 老师好"));
    EXPECT_TRUE(app.showsNamed("chatFace"));
    app.shot("chat-history-face");
}

TEST_F(Chat, LongMessageWrapsInTheHistoryAndIsCutInTheBar) {
    InClass::enter(app);
    app.tapNamed("openHistory");
    for (int message = 0; message < 6; ++message)
        hear(QString("第%1题我会了").arg(message));
    // Moves away from the newest message first, so that the long text can be on show only if its
    // arrival brings the history back to the end.
    app.drag({1300, 720}, {1300, 1030}, 1s);
    const auto longText = QString("先把单位一找出来，再看对应的分率。").repeated(3) + "对吗？";
    hear(longText);
    EXPECT_TRUE(app.shows(longText));
    app.shot("chat-history-long");
    app.tapNamed("closeHistory");
    EXPECT_FALSE(app.shows("对吗？"));
    // The bar puts the sender's name in front and shortens the two together.
    EXPECT_TRUE(std::ranges::any_of(app.texts(), [](const QString &text) {
        return text.startsWith(QString(standin::Classroom::classmates().front().name) + ": 先把")
               && text.endsWith("...");
    }));
    app.shot("chat-latest");
}

TEST_F(Chat, OnAndroidClosingTheKeyboardSends) {
    app.useDevice(Device::Profile::Android, {540, 960});
    InClass::enter(app);
    write("");
    app.key(Qt::Key_Return);
    EXPECT_TRUE(app.showsNamed("chatInput"));

    app.tapNamed("chatInput");
    // Two spaces count as a message: tapping outside closes the keyboard and sends them untrimmed.
    app.type("  ");
    app.tapAt({960, 300});
    EXPECT_FALSE(app.showsNamed("chatInput"));

    write("还没写完");
    // Losing the foreground is no closing of the keyboard by the student, so the draft stays and
    // is not among the sent texts.
    stage().dispatch(Stage::Deactivate);
    EXPECT_TRUE(app.shows("还没写完"));
    EXPECT_THAT(sentTexts(), ElementsAre("  "));
}

TEST_F(Chat, OnIosTheTextWaitsForTheSendButtonOrAFace) {
    app.useDevice(Device::Profile::Ios, {768, 1024});
    InClass::enter(app);
    write("明白了");
    EXPECT_FALSE(app.showsNamed("raiseHand"));
    app.shot("chat-writing-ios");
    app.tapAt({960, 300});
    EXPECT_TRUE(app.showsNamed("raiseHand"));
    // Closing the keyboard keeps the text as a draft here. The face tapped next is added to it,
    // and both go out as one message.
    EXPECT_THAT(sentTexts(), IsEmpty());
    app.tapNamed("faces");
    app.tapNamed("[开心]");

    write("谢谢");
    app.tapAt(app.positionOf("发送") - QPointF(0, 40)); // the button is its label, no margin around it
    EXPECT_THAT(sentTexts(), ElementsAre("明白了[开心]"));
    app.tapNamed("chatInput");
    app.tap("发送");
    EXPECT_THAT(sentTexts(), ElementsAre("明白了[开心]", "谢谢"));
}

TEST_F(Chat, MutedStudentStillReadsAndRaisesAHand) {
    // Set before entering, so the bar starts out muted and no change of the mute is announced.
    service.school().student(sample::student)->isMuted = true;
    InClass::enter(app);
    EXPECT_FALSE(app.shows("老师已允许发言"));
    EXPECT_TRUE(app.shows("老师已禁止发言"));
    EXPECT_FALSE(app.showsNamed("message"));
    hear("听得见吗");
    app.tapNamed("raiseHand");
    // The hand travels to the room over the socket, so the test waits for it instead of checking
    // at once.
    EXPECT_TRUE(app.waitUntil([&] { return room.raisedHands.contains(sample::student); }));
    app.shot("chat-muted");
    app.tapNamed("raiseHand");
    EXPECT_TRUE(app.waitUntil([&] { return room.raisedHands.empty(); }));

    room.mute(sample::student, false);
    EXPECT_TRUE(app.waitFor("老师已允许发言"));
    app.tapNamed("message");
    app.tapNamed("pictures");
    room.mute(sample::student);
    // Muting closes the open picture panel, and the bar goes back to the latest message.
    EXPECT_TRUE(app.waitFor("听得见吗"));
    EXPECT_FALSE(app.shows("相册"));
}

TEST_F(Chat, MuteWhileWritingEndsTheWritingAndKeepsTheText) {
    app.useDevice(Device::Profile::Ios, {768, 1024});
    InClass::enter(app);
    write("明白了");
    room.mute(sample::student);
    EXPECT_TRUE(app.waitFor("老师已禁止发言"));
    EXPECT_TRUE(app.showsNamed("raiseHand"));
    EXPECT_FALSE(app.showsNamed("message") || app.showsNamed("chatInput"));

    room.mute(sample::student, false);
    EXPECT_TRUE(app.waitFor("老师已允许发言"));
    app.tapNamed("message");
    // The draft outlives the forced end of writing. It is neither sent nor lost, and it returns
    // when the student may write again.
    EXPECT_TRUE(app.shows("明白了"));
    EXPECT_THAT(sentTexts(), IsEmpty());
}

TEST_F(Chat, PanelSlidesAwayAndComesBackWithTheHistoryClosed) {
    InClass::enter(app);
    // Here a tap passes through to the board while the panel is out. Once the panel has slid, the
    // same tap is taken by its strip, which is how the test tells the two states apart.
    const QPointF besideTheHand{40, 1000};
    app.tapAt(besideTheHand); // reaches the board, which calls the top bar
    EXPECT_TRUE(app.showsNamed("members"));
    app.tapAt(besideTheHand);
    EXPECT_FALSE(app.showsNamed("members"));

    // The arrow turns at the tap, not when the panel has gone.
    const auto arrow = [this] {
        // Samples a grid of 16 by 16 points over the arrow, 8 apart, and compares the 256 colours
        // as a whole instead of looking for a certain shape.
        std::vector<QRgb> pixels;
        for (qreal x = 1765; x < 1890; x += 8)
            for (qreal y = 920; y < 1045; y += 8)
                pixels.push_back(app.colorAt({x, y}));
        return pixels;
    };
    const auto pointingRight = arrow();
    app.tapNamed("openHistory");
    // Pressed and released by hand at a point inside the sampled square, so that the colours can
    // be read before settle() lets the slide finish.
    app.press({1825, 980});
    app.release();
    const auto atTheTap = arrow();
    EXPECT_NE(atTheTap, pointingRight);
    app.settle();
    EXPECT_EQ(arrow(), atTheTap);
    EXPECT_FALSE(app.showsNamed("raiseHand"));
    app.tapNamed("chatArrow");
    EXPECT_FALSE(app.showsNamed("closeHistory"));
    app.tapAt(besideTheHand); // the panel's whole strip takes it since the slide
    EXPECT_FALSE(app.showsNamed("members"));
    app.tapNamed("message");
    app.tapNamed("pictures");
    app.shot("chat-picture-panel");
    app.tap("拍照"); // cancelled
    EXPECT_TRUE(app.shows("相册"));
    // Closing the camera without a photo uploads nothing and leaves the panel open.
    EXPECT_EQ(service.count(kUpload), 0);
}

TEST_F(Chat, OnlyWhatWasSentJoinsTheChat) {
    InClass::enter(app);
    // Neither a reply without content nor a stated failure counts as sent, so each raises an alert
    // and adds no message.
    for (const auto &reply : {Value::record(), standin::failure("太大了")}) {
        service.failNext(kUpload, Fault::answer(reply));
        sendPhoto();
        EXPECT_TRUE(AlertManager::isShowing());
        app.tap("确定");
    }
    EXPECT_THAT(IMMessageData::GetData(), IsEmpty());

    // The first upload waits while the second is started. Once the first is released, both have to
    // be in the chat.
    service.failNext(kUpload, Fault::hang());
    sendPhoto();
    sendPhoto();
    service.release();
    app.settle();
    EXPECT_EQ(IMMessageData::GetData().size(), 2);

    write("还在吗");
    // With the socket closed the text cannot go out, so the count stays at the two pictures.
    SocketManager::onClose();
    app.key(Qt::Key_Return);
    EXPECT_TRUE(AlertManager::isShowing());
    EXPECT_EQ(IMMessageData::GetData().size(), 2);
}

TEST_F(Chat, APictureThatCannotBeDecodedIsDroppedWithoutAWord) {
    InClass::enter(app);
    photos.willGiveNoPicture();
    pickPhoto();
    EXPECT_EQ(service.count(kUpload), 0);
    EXPECT_FALSE(app.shows(LanguageManager::getString("chosePhotoError")));
    EXPECT_FALSE(AlertManager::isShowing());
    EXPECT_THAT(IMMessageData::GetData(), IsEmpty());
}

// However long a name, its row shows it whole before a face or a picture.
TEST_F(Chat, LongNameIsShownWholeBeforeAFace) {
    // A copy, so the long name does not change the shared classmate. It comes to 2 + 16 = 18
    // characters.
    auto speaker = classmate;
    speaker.name = "欧阳" + QString("子涵").repeated(8);
    InClass::enter(app);
    room.say(speaker, "[开心]");
    // hear() cannot be used here, because it speaks as the unchanged classmate.
    ASSERT_TRUE(app.waitUntil([&] { return IMMessageData::GetNewData() && last() == "[开心]"; }));
    app.tapNamed("openHistory");
    EXPECT_TRUE(app.shows(speaker.name + ":"));
    EXPECT_TRUE(app.showsNamed("chatFace"));
    app.shot("chat-history-long-name");
}

TEST_F(Chat, PictureIsAskedForEachTimeItsRowComesIntoView) {
    InClass::enter(app);
    // Holds back two replies, so the picture does not arrive in between and the row has to ask
    // again when it returns.
    service.failNext(kPictureFolder, Fault::hang(), 2);
    receivePicture(standin::storeChatPicture(service, standin::answerSheetPicture()));
    // Four more messages push the picture's row out of view before the history opens.
    for (int message = 0; message < 4; ++message)
        hear(QString("第%1题我会了").arg(message));
    app.tapNamed("openHistory");
    EXPECT_EQ(service.count(kPictureFolder), 0) << "It opens at the newest message.";

    // Into view, out again and back, in one movement that never comes to rest.
    app.press({1300, 720});
    // The finger stays down throughout: at 1030 the row comes in and asks, at 720 it leaves, and
    // at 1030 it asks a second time.
    for (const qreal y : {1030, 720, 1030}) {
        app.moveTo({1300, y}, 300ms);
        app.settle();
    }
    EXPECT_EQ(service.count(kPictureFolder), 2);
    app.release();
    service.release();
    app.settle();
    EXPECT_TRUE(app.showsNamed("chatPicture"));
}

TEST_F(Chat, ARowAsksForItsSendersHeadOnlyWhenItShowsAtTheHistorysOpening) {
    const auto &other = standin::Classroom::classmates()[1];
    // Narrowed to requests for this classmate's head, so those for the other speaker are not
    // counted.
    const standin::Match heads{"/rest/common/downloadHeadImage", "another_user", classmate.account};
    // Ten drops are more than the three requests expected, so the head does not arrive during the
    // test and cannot hide a request by being there already.
    service.failNext(heads, Fault::drop(), 10);
    InClass::enter(app);
    hear("老师，第一题怎么做？"); // the bar asks for the head, which does not come
    for (int message = 0; message < 4; ++message)
        room.say(other, QString("第%1题我会了").arg(message));
    app.advance(2s);
    ASSERT_EQ(service.count(heads), 1);

    app.tapNamed("openHistory");
    EXPECT_EQ(service.count(heads), 1) << "the first message is out of view";
    for (int drag = 0; drag < 3; ++drag)
        app.drag({1300, 720}, {1300, 1030});
    app.advance(1s);
    EXPECT_TRUE(app.shows("老师，第一题怎么做？"));
    EXPECT_EQ(service.count(heads), 1) << "nor does its row ask, once in view";

    app.tapNamed("closeHistory");
    hear("我懂了");
    ASSERT_EQ(service.count(heads), 2);
    app.tapNamed("openHistory"); // at the newest, whose row asks
    // The three are the bar at the first message, the bar at this one, and this one's row, which
    // was in view as the history opened. Scrolling to the older row adds none.
    EXPECT_EQ(service.count(heads), 3);
    for (int drag = 0; drag < 3; ++drag)
        app.drag({1300, 720}, {1300, 1030});
    app.advance(1s);
    EXPECT_EQ(service.count(heads), 3);
}

TEST_F(Chat, PicturePathCannotAimARequest) {
    InClass::enter(app);
    app.tapNamed("openHistory");
    // The path starts in the picture folder but climbs out of it with its dots. No picture is
    // asked for, and tapping the row opens no viewer.
    receivePicture("zizezo_rs/imImage/../../svc/servlet/pduServlet");
    app.tapNamed("chatPicture");
    EXPECT_EQ(app.screen(), "ListenView");
    EXPECT_EQ(service.count(kPictureFolder), 0);

    // A path inside the folder is asked for, as a JSON request with the student's token, even
    // though the file does not exist. The alert for the failure has to be closed before the test
    // goes on.
    receivePicture("zizezo_rs/imImage/missing.png");
    ASSERT_EQ(service.count(kPictureFolder), 1);
    EXPECT_EQ(service.requests(kPictureFolder)[0].form(), standin::BodyForm::Json);
    EXPECT_EQ(service.lastBody(kPictureFolder)["token"], AccountData::Token());
    app.tap("确定");
    hear("看不到图");
    EXPECT_EQ(service.count(kPictureFolder), 1) << "A row asks once while it stays in view.";
}
