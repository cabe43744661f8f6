#include "platform/media/MediaRoom.h"

#include "platform/data/Amf0.h"
#include "platform/events/Clock.h"
#include "platform/media/Audio.h"
#include "platform/media/Notices.h"
#include "platform/net/RtmpChunks.h"
#include "support/AudioTwins.h"
#include "support/MediaServer.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

using testing::ElementsAre;
using testing::IsEmpty;
using enum MediaRoom::Notice;

namespace {

// With both ends in one process, a steady tone that is heard would soon be cancelled as its own echo.
constexpr Microphone kPlain{.echoCancelling = false};

constexpr qsizetype kGreetingSize = 1 + 1536;

// A media server that answers every client's greeting with the same bytes, and then perhaps hangs up. It keeps what
// the latest client sent.
class ScriptedServer {
public:
    // With a backlog of 0 the system queues one connection that the server has not taken, and holds any more before
    // they are made.
    ScriptedServer(QByteArray answer, bool hangsUp, int backlog = 50) {
        _server.setListenBacklogSize(backlog);
        _server.listen(QHostAddress::LocalHost);
        QObject::connect(&_server, &QTcpServer::newConnection, [this, answer = std::move(answer), hangsUp] {
            auto *const client = _server.nextPendingConnection();
            ++_connections;
            _heard.clear();
            _isClientGone = false;
            QObject::connect(client, &QTcpSocket::disconnected, client, [this] { _isClientGone = true; });
            QObject::connect(client, &QTcpSocket::readyRead, client, [this, client, answer, hangsUp] {
                const auto before = _heard.size();
                _heard += client->readAll();
                if (before >= kGreetingSize || _heard.size() < kGreetingSize)
                    return;
                client->write(answer);
                if (hangsUp)
                    client->disconnectFromHost();
            });
        });
    }

    [[nodiscard]] QString address() const { return QString("rtmp://127.0.0.1:%1/class").arg(_server.serverPort()); }
    [[nodiscard]] quint16 port() const { return _server.serverPort(); }
    void takeConnections(bool isTaking) { isTaking ? _server.resumeAccepting() : _server.pauseAccepting(); }
    [[nodiscard]] const QByteArray &heard() const { return _heard; }
    [[nodiscard]] bool isClientGone() const { return _isClientGone; }
    // Those that it has taken.
    [[nodiscard]] int connections() const { return _connections; }

private:
    QTcpServer _server;
    QByteArray _heard;
    bool _isClientGone = false;
    int _connections = 0;
};

const auto kServerGreeting = QByteArray(1, 3) + QByteArray(2 * (kGreetingSize - 1), 's');

QByteArray command(const Value::Items &items, quint32 streamId = 0) {
    return RtmpChunks::write(
        {.type = RtmpChunks::Type::Amf0Command, .streamId = streamId, .payload = Amf0::encode(items)}, 3,
        RtmpChunks::kDefaultChunkSize);
}

// The names of the commands that a client sent after its greeting, and the number of its audio messages.
std::pair<QStringList, int> commandsIn(const QByteArray &stream) {
    RtmpChunks::Reader reader;
    reader.append(QByteArrayView(stream).sliced(std::min(2 * kGreetingSize - 1, stream.size())));
    std::pair<QStringList, int> heard;
    while (const auto message = reader.next()) {
        if (message->type == RtmpChunks::Type::Amf0Command)
            heard.first << Amf0::decode(message->payload).value_or(Value::Items{{}}).at(0).toText();
        heard.second += int(message->type == RtmpChunks::Type::Audio);
    }
    return heard;
}

class LiveAudio : public testing::Test {
protected:
    LiveAudio() { Clock::freeze(0); }

    std::unique_ptr<MediaRoom> enter(const QString &address) {
        auto room = std::make_unique<MediaRoom>(address, notices.listener());
        EXPECT_FALSE(room->isConnected());
        EXPECT_THAT(notices.settled(), ElementsAre(Connected));
        return room;
    }
    std::unique_ptr<MediaRoom> enter() { return enter(server.address() + "104"); }

    MediaServer server;
    AudioTwins twins;
    Notices<MediaRoom::Notice> notices;
};

TEST_F(LiveAudio, PublishedToneComesOutOfThePlayerPromptly) {
    const auto speaker = enter();
    EXPECT_FALSE(twins.isCapturing());
    speaker->publish("r_104", kPlain);
    EXPECT_THAT(notices.settled(), ElementsAre(Publishing));

    const auto listener = enter();
    QElapsedTimer watch;
    watch.start();
    listener->play("r_104");
    ASSERT_TRUE(twins.waitToHear(440));
    RecordProperty("msToFirstSound", int(watch.restart()));
    twins.hum(700);
    ASSERT_TRUE(twins.waitToHear(700));
    RecordProperty("msBehind", int(watch.elapsed()));
    EXPECT_LT(twins.heardTime(), 1500ms);
    EXPECT_EQ(PendingWork::count(), 0);

    speaker->closeStream();
    listener->closeStream();
    EXPECT_FALSE(twins.isCapturing());
    EXPECT_FALSE(twins.isSpeakerOpen());
    EXPECT_TRUE(listener->isConnected());
}

TEST_F(LiveAudio, ListenerWaitsForAPublisherAndStaysThroughAHandOver) {
    const auto listener = enter();
    auto first = enter();
    const auto second = enter();
    listener->play("r_104");
    EXPECT_THAT(notices.settled(), IsEmpty());
    first->publish("r_104", kPlain);
    ASSERT_TRUE(twins.waitToHear(440));

    second->publish("r_104", kPlain); // while the stream is still taken
    ASSERT_TRUE(twins.waitToHear(440));
    first.reset();
    twins.hum(600);
    EXPECT_TRUE(twins.waitToHear(600));
    EXPECT_THAT(notices.settled(), ElementsAre(Publishing, Publishing));
}

TEST_F(LiveAudio, GainScalesTheVoice) {
    const auto listener = enter();
    const auto speaker = enter();
    listener->play("r_104");
    speaker->publish("r_104", {.gain = 10, .echoCancelling = false});
    // On a busy machine what is heard first may still be the stream's start: the voice settles within a few waits.
    const double expected = std::ranges::max(tone(440, 100ms)) / 5.0;
    double loudest = 0;
    for (int wait = 0; wait < 5 && std::abs(loudest - expected) > 600; ++wait) {
        ASSERT_TRUE(twins.waitToHear(440));
        loudest = std::ranges::max(twins.heard());
    }
    EXPECT_NEAR(loudest, expected, 600);
}

TEST_F(LiveAudio, EchoOfTheSpeakerIsTakenOutOfTheVoice) {
    const StreamAddress stream{QUrl(server.address() + "104"), "r_104"};
    const auto sender = Audio::engine()->publish(stream, {});
    const auto receiver = Audio::engine()->receive(stream);
    ASSERT_TRUE(runUntil([&] { return sender->state() == StreamState::Running; }));

    // The microphone picks up the speaker's 500 Hz, louder than the student's 800 Hz.
    auto captured = tone(500, 100ms);
    std::ranges::transform(captured, tone(800, 100ms), captured.begin(),
                           [](int echo, int voice) { return std::int16_t(echo + voice / 2); });
    ASSERT_EQ(dominantFrequency(captured, kVoiceRate), 500);
    EXPECT_TRUE(runUntil([&, heard = SampleBuffer()]() mutable {
        sender->expectEcho(tone(500, 100ms, kPlaybackRate));
        sender->send(captured);
        std::ranges::copy(receiver->take(), std::back_inserter(heard));
        return heard.size() >= kPlaybackRate / 10
               && dominantFrequency(SampleSpan(std::exchange(heard, {})).last(kPlaybackRate / 10)) == 800;
    }));
}

TEST_F(LiveAudio, LostServerEndsBothStreams) {
    const auto listener = enter();
    const auto speaker = enter();
    listener->play("r_104");
    speaker->publish("r_104");
    ASSERT_TRUE(twins.waitToHear(440));
    server.stop();
    EXPECT_TRUE(runUntil([&] { return !twins.isCapturing() && !twins.isSpeakerOpen(); }));
    EXPECT_THAT(notices.settled(), ElementsAre(Publishing, Failed, Failed));
}

TEST_F(LiveAudio, ReportsWhatItCannotOpen) {
    twins.hasMicrophone = false;
    enter()->publish("r_104"); // a room that is gone says nothing
    const auto room = enter();
    room->publish("r_104");
    EXPECT_THAT(notices.settled(), ElementsAre(NoMicrophone));

    const auto unknown = enter(server.address().replace("class", "other"));
    unknown->play("r_104");
    EXPECT_TRUE(notices.waitFor(StreamNotFound));
    notices.settled();

    server.stop();
    const std::pair<QString, MediaRoom::Notice> cases[] = {
        {server.address(), Failed}, {"104", Failed}, {"file:///etc/passwd", Refused}, {"concat:a|b", Refused}};
    for (const auto &[address, notice] : cases) {
        MediaRoom other(address, notices.listener());
        EXPECT_THAT(notices.settled(), ElementsAre(notice)) << address.toStdString();
        other.play("r_104");
        EXPECT_FALSE(other.isConnected());
    }
}

TEST_F(LiveAudio, EndsThePublishingInGoodOrder) {
    const auto start = Value::record({{"level", "status"}, {"code", "NetStream.Publish.Start"}});
    ScriptedServer server(kServerGreeting + command({"_result", 1, nullptr, nullptr})
                              + command({"_result", 2, nullptr, 1}) + command({"onStatus", 0, nullptr, start}, 1),
                          false);
    auto room = enter(server.address());
    room->publish("r_104");
    EXPECT_THAT(notices.settled(), ElementsAre(Publishing));
    ASSERT_TRUE(runUntil([&] { return commandsIn(server.heard()).second > 0; }));
    room.reset();
    ASSERT_TRUE(runUntil([&] { return server.isClientGone(); }));
    const auto [commands, audio] = commandsIn(server.heard());
    EXPECT_EQ(commands, QStringList({"connect", "createStream", "publish", "FCUnpublish", "deleteStream"}));
    EXPECT_FALSE(twins.isCapturing());
}

// A server across the world takes longer to reach than one step of the publisher's waiting, and it does so each time
// the publisher tries again. Here the connection waits in the system for longer than a publisher would try anew.
TEST_F(LiveAudio, WaitsForAServerThatIsSlowToReach) {
    const auto start = Value::record({{"level", "status"}, {"code", "NetStream.Publish.Start"}});
    ScriptedServer server(kServerGreeting + command({"_result", 1, nullptr, nullptr})
                              + command({"_result", 2, nullptr, 1}) + command({"onStatus", 0, nullptr, start}, 1),
                          false, 0);
    const auto room = enter(server.address());
    ASSERT_TRUE(runUntil([&] { return server.connections() == 1; }));
    server.takeConnections(false);
    QTcpSocket waiting; // fills the queue
    waiting.connectToHost(QHostAddress::LocalHost, server.port());
    ASSERT_TRUE(waiting.waitForConnected());

    room->publish("r_104");
    EXPECT_FALSE(runUntil([&] { return PendingWork::count() == 0; }, 3500ms));
    server.takeConnections(true);
    EXPECT_THAT(notices.settled(), ElementsAre(Publishing));
    EXPECT_TRUE(twins.isCapturing());
}

TEST_F(LiveAudio, BadAnswersOfTheServerEndThePublishing) {
    const auto &greeting = kServerGreeting;
    const auto error = command({"_error", 1, nullptr, nullptr});
    const std::tuple<QByteArray, bool> cases[] = {
        {greeting.left(600), true},                                                       // a close in the handshake
        {greeting + QByteArray::fromHex("03 000000 000040 14 00000000 0200"), true},      // a truncated chunk
        {greeting + QByteArray::fromHex("03 000000 000001 07 00000000 00"), false},       // an unknown type
        {greeting + QByteArray::fromHex("02 000000 000004 01 00000000 00000000"), false}, // a chunk size of 0
        {greeting + QByteArray::fromHex("02 000000 000004 01 00000000 7fffffff"), false}, // or of gigabytes
        {greeting + QByteArray::fromHex("03 000000 ffffff 14 00000000"), false},          // a message of 16 MiB
        {greeting + error, false},
    };
    std::vector<std::unique_ptr<ScriptedServer>> servers;
    std::vector<std::unique_ptr<MediaRoom>> rooms;
    for (const auto &[answer, hangsUp] : cases) {
        servers.push_back(std::make_unique<ScriptedServer>(answer, hangsUp));
        rooms.push_back(enter(servers.back()->address()));
    }
    QElapsedTimer watch;
    watch.start();
    for (const auto &room : rooms)
        room->publish("r_104");
    EXPECT_EQ(notices.settled(), std::vector(std::size(cases), Failed));
    // Within the time that a publisher waits for the last one to leave, not the longer time that it gives a server.
    EXPECT_LT(watch.elapsed(), 10'000);
    EXPECT_FALSE(twins.isCapturing());
}

TEST_F(LiveAudio, LeavingAHungServerClosesTheConnection) {
    QTcpServer mute;
    ASSERT_TRUE(mute.listen(QHostAddress::LocalHost));
    auto room = enter(QString("rtmp://127.0.0.1:%1/class").arg(mute.serverPort()));
    room->publish("r_104");
    QTcpSocket *peer = nullptr;
    ASSERT_TRUE(runUntil([&] {
        if (mute.hasPendingConnections())
            peer = mute.nextPendingConnection();
        return peer && peer->bytesAvailable() > 0;
    }));
    room.reset();
    EXPECT_FALSE(twins.isCapturing());
    EXPECT_EQ(PendingWork::count(), 0);
    EXPECT_TRUE(runUntil([&] { return peer->state() == QTcpSocket::UnconnectedState; }, 5s));
}

// A secure room is spoken to only through TLS: a server that answers in the clear is never given the greeting, and
// the publishing ends within the time of trying again.
TEST_F(LiveAudio, SecureRoomIsNeverSpokenToInTheClear) {
    QTcpServer plain;
    ASSERT_TRUE(plain.listen(QHostAddress::LocalHost));
    QByteArray heard;
    QObject::connect(&plain, &QTcpServer::newConnection, [&] {
        auto *const client = plain.nextPendingConnection();
        client->write(kServerGreeting);
        QObject::connect(client, &QTcpSocket::readyRead, client, [&heard, client] { heard += client->readAll(); });
    });
    const auto room = enter(QString("rtmps://127.0.0.1:%1/class").arg(plain.serverPort()));
    QElapsedTimer watch;
    watch.start();
    room->publish("r_104");
    EXPECT_THAT(notices.settled(), ElementsAre(Failed));
    EXPECT_LT(watch.elapsed(), 10'000);
    ASSERT_FALSE(heard.isEmpty());
    EXPECT_EQ(heard.front(), 0x16); // a TLS handshake record
    EXPECT_FALSE(heard.contains(kServerGreeting.mid(1, 64)));
}

} // namespace
