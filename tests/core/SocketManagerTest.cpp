/*
 * Plays the server's side of the classroom link over a real socket and checks how SocketManager
 * logs in, spaces its sends, notices a loss and connects again. Frames written by the peer come
 * back as entries in `heard`, through the listeners set in the fixture's constructor; frames the
 * app sends are read back with nextFrame. Waiting intervals pass on the simulated clock, while
 * bytes on the socket need runUntil. A test calls logIn first, or CreateLink and accept when the
 * login itself is its subject.
 */
#include "core/net/SocketManager.h"

#include "core/NetworkFixture.h"
#include "platform/data/Json.h"
#include "platform/net/FrameCodec.h"

using namespace SocketManager;

namespace {

QByteArray frame(int pduType, const Value &pduData = nullptr) {
    return FrameCodec::encode(Value::record({{"pduID", 0}, {"pduType", pduType}, {"pduData", pduData}}));
}

class ClassroomLink : public NetworkFixture {
protected:
    ClassroomLink() {
        // Logs the type followed by the data's text: "5304a" for data "a", and plain "1030" for a
        // frame without data.
        for (const char *type : {"1030", "5001", "5304", SOCKET_CLOSE})
            Dis.on(type, this, [this, type](const Value &data) { heard << type + data.toText(); });
    }

    void accept() {
        peer = server.nextConnection();
        // A new connection starts a new byte stream, so a part of a frame left from the last one
        // must not be put before it.
        _reader = {};
        finishWork();
        Clock::advance(500ms); // the login keeps its distance from an earlier link's last frame
        EXPECT_EQ(Json::text(nextFrame()), R"({"pduID":0,"pduType":1030,"pduData":[7,"T"]})");
    }

    void logIn() {
        CreateLink();
        accept();
        EXPECT_TRUE(isLocked());
        deliver(frame(1030), {"1030"});
        EXPECT_FALSE(isLocked());
    }

    void completeReconnect() {
        // Does not go through deliver, which would clear `heard`: a test may still want to see
        // that this login was not announced.
        peer->write(frame(1030));
        ASSERT_TRUE(runUntil([] { return ProbeView::log.contains("ClassCenterView.init"); }));
        app.settle();
        EXPECT_FALSE(isLocked());
    }

    void deliver(const QByteArray &bytes, const QStringList &expected) {
        heard.clear();
        peer->write(bytes);
        // Waits for the expected number of entries; the comparison then also catches surplus ones
        // that came along.
        ASSERT_TRUE(runUntil([&] { return heard.size() >= expected.size(); }));
        EXPECT_EQ(heard, expected);
    }

    // Undefined when none comes in time.
    Value nextFrame(Duration limit = 30s) {
        std::optional<Value> next;
        const auto hasCome = [&] {
            // One read may bring several frames or part of one. The reader keeps the rest for the
            // next call.
            _reader.append(peer->readAll());
            return (next = _reader.next()).has_value();
        };
        return runUntil(hasCome, limit) ? *next : Value();
    }

    QTcpSocket *peer = nullptr;
    QStringList heard;

private:
    FrameCodec::Reader _reader;
};

} // namespace

TEST_F(ClassroomLink, AnnouncesFramesInOrderUntilAListenerCloses) {
    logIn();
    const auto split = frame(5304, "b");
    // The five bytes between the frames announce nothing and do not disturb what follows. The last
    // frame is cut after four bytes and is announced once the rest has come.
    deliver(frame(5304, "a") + QByteArray::fromHex("00000001 00") + split.first(4), {"5304a"});
    deliver(split.sliced(4) + frame(5001), {"5304b", "5001"});

    Dis.once("5304", onClose);
    // Both frames arrive in one write, but the listener closes the link at the first, so "d" is
    // never announced. A close asked for by the app raises no alert.
    deliver(frame(5304, "c") + frame(5304, "d"), {"5304c", SOCKET_CLOSE});
    EXPECT_FALSE(hasAlert());
}

TEST_F(ClassroomLink, SendsKeepTheirOrderAndDistance) {
    logIn();
    sendMsg("1040", "first");
    Clock::advance(100ms);
    sendMsg("1209", "second");
    Clock::advance(450ms);
    sendMsg("1209", "third");
    EXPECT_EQ(nextFrame()["pduData"], "first");
    Clock::shiftWall(-1h); // the date set back holds nothing up
    // The second frame is due 600 ms after the first was asked for (100 + 450 + 50), the third 500
    // ms later. Each is looked for 1 ms early and then on time.
    for (const auto &[wait, data] : {std::pair{50ms, "second"}, {500ms, "third"}}) {
        Clock::advance(wait - 1ms);
        EXPECT_FALSE(nextFrame(50ms));
        Clock::advance(1ms);
        EXPECT_EQ(nextFrame()["pduData"], data);
    }
}

TEST_F(ClassroomLink, SilentCloseDropsWaitingSendsButALaterSendIsALoss) {
    logIn();
    sendMsg("1040");
    sendMsg("1209");
    onClose();
    Clock::advance(60s);
    EXPECT_FALSE(hasAlert());
    // The first send had already gone out before the close; the second was still waiting and is
    // dropped.
    EXPECT_EQ(nextFrame()["pduType"], 1040);
    EXPECT_FALSE(nextFrame(50ms));

    sendMsg("1209");
    // Two sends on a closed link lead to one alert and one new connection.
    sendMsg("1209");
    confirm(kNetworkAlert);
    accept();
    EXPECT_FALSE(server.hasUnseen());
}

TEST_F(ClassroomLink, SilenceCutsOnlyALinkThatHasHadAHeartbeat) {
    logIn();
    // A hundred seconds without a frame from the server do not cut the link. After the 5001 below,
    // 50 s of silence are allowed and 60 s are not.
    for (int beat = 0; beat < 10; ++beat) {
        Clock::advance(10s);
        EXPECT_EQ(Json::text(nextFrame()), R"({"pduID":0,"pduType":1000,"pduData":null})");
    }
    deliver(frame(5001), {"5001"});
    Clock::shiftWall(1h); // nor does the date set forward cut the link
    Clock::advance(50s);
    EXPECT_FALSE(hasAlert());
    Clock::advance(10s);
    confirm(kNetworkAlert);

    accept();
    completeReconnect();
    // The new link has had no 5001 yet, so the same 60 s pass without an alert.
    Clock::advance(60s);
    EXPECT_FALSE(hasAlert());
}

TEST_F(ClassroomLink, ReconnectRestartsTheClassEntryWithoutAnnouncingTheLogin) {
    logIn();
    peer->disconnectFromHost();
    ASSERT_TRUE(runUntil([] { return hasAlert(); }));
    confirm(kNetworkAlert);
    accept();
    EXPECT_TRUE(isLocked());
    completeReconnect();
    // The second login's answer is absent: it restarts the class entry instead of being announced.
    EXPECT_EQ(heard, (QStringList{"1030", SOCKET_CLOSE}));

    onClose();
    logIn();
}

TEST_F(ClassroomLink, ImpossibleFrameLengthIsALoss) {
    logIn();
    // The length alone is enough for the loss; no body is waited for.
    deliver(QByteArray::fromHex("80000000"), {SOCKET_CLOSE});
    confirm(kNetworkAlert);
}

TEST_F(ClassroomLink, UnansweredLoginOrRefusedConnectionAlertsAboveTheLock) {
    CreateLink();
    accept();
    Clock::advance(14s);
    EXPECT_FALSE(hasAlert());
    Clock::advance(1s);
    // Stopped before the alert is confirmed, so the new attempt is refused and must raise the
    // alert again. The lock stays on throughout.
    server.stop();
    confirm(kNetworkAlert);
    finishWork();
    EXPECT_TRUE(hasAlert());
    EXPECT_TRUE(isLocked());
}
