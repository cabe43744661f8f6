// The live class: the whiteboard, the sound and an hour's memory.
#include "Figure.h"

#include "classroom/ClassAudio.h"
#include "core/base/AppConfig.h"
#include "core/net/SocketManager.h"
#include "platform/media/Audio.h"
#include "platform/media/MediaRoom.h"
#include "platform/net/RtmpChunks.h"
#include "standin/classroom/Handwriting.h"
#include "support/AudioTwins.h"
#include "support/InClass.h"
#include "support/MediaServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <malloc.h>

namespace {

constexpr int kStrokes = 5000;
constexpr int kSample = 100;
constexpr int kGrants = 7;
// RTMP's client handshake: C0 of 1 byte, then C1 and C2 of 1536 bytes each, 3073 bytes in all. The
// first chunk starts right behind it.
constexpr qsizetype kClientGreetingSize = 1 + 2 * 1536;

struct ClassRig : StudentRig {
    ClassRig() { app.useDevice(Device::Profile::Android, kFullHd); }

    // As a member initializer this runs after the base has built `service` and before the
    // constructor's body, so the lecture exists by the time the device is set.
    standin::Classroom &room = InClass::prepareLecture(service);
};

// Digits, strewn over the part of the board that is on screen.
Value penStroke(int number) {
    // The factors share no divisor with 1180 and 480, so neighbouring numbers land far apart and
    // no corner comes twice within 5,000 strokes. x stays in 40 to 1219 and y in 20 to 499: number
    // 100 gives 3700 % 1180 = 160 and 5300 % 480 = 20, hence (200, 40).
    const QPointF corner(40 + number * 37 % 1180, 20 + number * 53 % 480);
    return standin::handwriting(QString::number(number % 10), corner, 0x1257C4).front();
}

size_t strokeCount() {
    return InClass::board().strokes().outlines().size();
}

// Passes connections on to the media server, and notes when the first audio message from a client goes by.
class WireWatch {
public:
    explicit WireWatch(const QString &serverAddress) : _server(serverAddress) {
        // No port is given, so the system picks a free one; `address` has to ask the listener for
        // it.
        _listener.listen(QHostAddress::LocalHost);
        QObject::connect(&_listener, &QTcpServer::newConnection, [this] {
            // One signal can stand for several waiting connections, hence the loop.
            while (_listener.hasPendingConnections())
                relay(_listener.nextPendingConnection());
        });
    }

    [[nodiscard]] QString address() const {
        auto address = _server;
        address.setPort(_listener.serverPort());
        return address.toString();
    }
    // Of the first audio message since the last call of `restart`.
    [[nodiscard]] std::optional<double> firstAudio() const { return _firstAudio; }
    // Call this before waiting for audio, as the clock has no valid start until then. A connection
    // that has already carried audio is not noted again, so wait for `publishers` to reach 0
    // first.
    void restart() {
        _clock.restart();
        _firstAudio.reset();
    }
    // Connections that have carried audio and are still open.
    [[nodiscard]] int publishers() const { return _publishers; }

private:
    // Shared by the signal handlers of one connection and freed with the last of them. It does not
    // own the sockets: the server's is a child of the client's, which deletes itself after
    // disconnecting.
    struct Relay {
        QTcpSocket *client;
        QTcpSocket *server;
        QByteArray unsent; // while the server is still being reached
        qint64 heard = 0;
        RtmpChunks::Reader reader;
        bool hasAudio = false;
    };

    // The handlers are connected before connectToHost, so no signal of the outgoing socket is
    // missed. With `client` as their context, they all end when it is deleted.
    void relay(QTcpSocket *client) {
        auto relay = std::make_shared<Relay>(Relay{.client = client, .server = new QTcpSocket(client)});
        QObject::connect(relay->server, &QTcpSocket::connected, client,
                         [relay] { relay->server->write(std::exchange(relay->unsent, {})); });
        // The client may talk before the server is reached. Those bytes wait in `unsent` and are
        // written first once the connection stands, which keeps the stream in order.
        QObject::connect(client, &QTcpSocket::readyRead, client, [this, relay] {
            const auto bytes = relay->client->readAll();
            if (relay->server->state() == QTcpSocket::ConnectedState)
                relay->server->write(bytes);
            else
                relay->unsent += bytes;
            watch(*relay, bytes);
        });
        QObject::connect(relay->server, &QTcpSocket::readyRead, client,
                         [relay] { relay->client->write(relay->server->readAll()); });
        QObject::connect(relay->server, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
        // Takes back just what `watch` counted: a connection without audio subtracts 0, and
        // clearing the flag keeps a repeat from subtracting twice.
        QObject::connect(client, &QTcpSocket::disconnected, client, [this, relay] {
            _publishers -= int(relay->hasAudio);
            relay->hasAudio = false;
            relay->server->disconnectFromHost();
            relay->client->deleteLater();
        });
        relay->server->connectToHost(_server.host(), quint16(_server.port()));
    }

    // What comes after the client's greeting is its chunks.
    void watch(Relay &relay, const QByteArray &bytes) {
        // The greeting may arrive in pieces, so `heard` tells how much of it is still to skip.
        // After 1537 bytes, a read of 2000 skips the remaining 1536 and gives 464 to the reader.
        // `heard` must grow after this line, not before.
        const auto greeting = std::clamp(kClientGreetingSize - relay.heard, qint64(0), bytes.size());
        relay.heard += bytes.size();
        relay.reader.append(QByteArrayView(bytes).sliced(greeting));
        // One read can complete several messages or none. Later audio is passed over but still
        // taken out of the reader, so that it does not pile up there.
        while (const auto message = relay.reader.next()) {
            if (message->type != RtmpChunks::Type::Audio || relay.hasAudio)
                continue;
            relay.hasAudio = true;
            ++_publishers;
            if (!_firstAudio)
                _firstAudio = double(_clock.nsecsElapsed()) / 1e6;
        }
    }

    QUrl _server;
    QTcpServer _listener;
    QElapsedTimer _clock;
    std::optional<double> _firstAudio;
    int _publishers = 0;
};

// The module's engine, publishing through FFmpeg's client.
class FfmpegPublishing final : public AudioEngine {
public:
    explicit FfmpegPublishing(AudioEngine &engine) : _engine(engine) {}

    std::unique_ptr<AudioOutput> openSpeaker() override { return _engine.openSpeaker(); }
    std::unique_ptr<AudioInput> openMicrophone() override { return _engine.openMicrophone(); }
    std::unique_ptr<LiveReceiver> receive(const StreamAddress &stream) override { return _engine.receive(stream); }
    // The one call that is rerouted. The others go straight to the wrapped engine, so a comparison
    // of the two shows the publishing client alone. The wrapped engine has to outlive this object.
    std::unique_ptr<LiveSender> publish(const StreamAddress &stream, Microphone microphone) override {
        return _engine.publishThroughFfmpeg(stream, microphone);
    }
    std::unique_ptr<LiveSender> publishThroughFfmpeg(const StreamAddress &stream, Microphone microphone) override {
        return _engine.publishThroughFfmpeg(stream, microphone);
    }
    std::unique_ptr<ClipDownload> download(const QUrl &clip) override { return _engine.download(clip); }
    QByteArray encodeClip(SampleSpan voice) override { return _engine.encodeClip(voice); }

private:
    AudioEngine &_engine;
};

// Bytes in use, from the allocator's arenas plus its separately mapped blocks. Memory that was
// freed but not yet returned to the system does not count, so this can fall while the resident
// size stays.
double heapKiB() {
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / 1024;
}

} // namespace

FIGURE(LiveStrokes) {
    ClassRig rig;
    InClass::enter(rig.app);
    // Each step sends one stroke and turns the loop until the board has it, so the time covers the
    // link, the parsing and the frame that follows. Numbering by the current count carries on
    // where the last stroke ended.
    const auto timeStrokes = [&] {
        return measureFrames(kSample, [&](int) {
            const auto before = strokeCount();
            rig.room.draw(penStroke(int(before)));
            while (strokeCount() == before)
                QCoreApplication::processEvents();
        });
    };
    const auto early = timeStrokes();
    // 100 early strokes, these 4,800 and 100 late ones make 5,000. These go untimed, and settling
    // lets them arrive before the late sample starts.
    for (int number = kSample; number < kStrokes - kSample; ++number)
        rig.room.draw(penStroke(number));
    rig.app.settle();
    const auto late = timeStrokes();
    report("A stroke from the link to the screen, 99 of 100", std::max(early.percentile(99), late.percentile(99)), "ms",
           16);
    // Medians, so that a single slow frame in either sample does not tip the ratio.
    report("The 5,000th stroke against the first ones", late.percentile(50) / early.percentile(50), "times", 1.5);
}

FIGURE(BoardHistory) {
    ClassRig rig;
    rig.room.turnTo(2);
    for (int number = 0; number < kStrokes; ++number)
        rig.room.draw(penStroke(number));
    // Taken while the room is still on page 2, where the strokes were drawn. The room then goes
    // back to page 1, so that the app does not enter on the long page.
    const auto info = rig.room.lessonInfo();
    rig.room.turnTo(1);
    InClass::enter(rig.app);
    rig.service.link().ignore(1209);
    rig.room.turnTo(2);
    rig.app.settle();
    // Dispatching the record by hand puts its handling and the repaint into a single timed frame,
    // with no travel over the link.
    const auto frame =
        measureFrames(1, [&](int) { SocketManager::Dis.dispatch(SocketConfig::LESSON_INFO_BACK_PDU, info); });
    report("A history of 5,000 strokes drawn", frame.percentile(100), "ms", 300);
    rig.app.settle();
}

FIGURE(ClassSound) {
    const MediaServer server;
    AudioTwins sound;
    AppConfig::MEDIA_SERVER_ADDRESS = server.address();
    MediaRoom teacher(server.address() + "1", {});
    // The teacher has to be connected and publishing before the app listens, or the first figure
    // would include the teacher's own start.
    if (!runUntil([&] { return teacher.isConnected(); }))
        qFatal("The media server does not answer.");
    teacher.publish("r_1", {.echoCancelling = false});
    const auto timeToHear = [&](int hertz) {
        sound.hum(hertz);
        return timeOf([&] {
            if (!sound.waitToHear(hertz))
                qFatal("The teacher was never heard.");
        });
    };
    ClassAudio::listen("1");
    report("Class audio sounds after entering", timeToHear(440), "ms", 1000);
    // Each pitch differs from the one before it (440, 700, 500, 900), so sound still under way
    // from the last round cannot pass for the new one. The slowest round is reported.
    report("Class audio behind the teacher", std::max({timeToHear(700), timeToHear(500), timeToHear(900)}), "ms", 500);
    ClassAudio::stop();
}

// The teacher grants the right to speak, and the voice goes out: through the app's own client, and through FFmpeg's, in
// turns on the same run. The class has no teacher's voice, so that no grant waits for the teacher to leave the stream.
FIGURE(SpeakingStarts) {
    ClassRig rig;
    AudioTwins sound;
    const MediaServer server;
    WireWatch wire(server.address());
    InClass::enter(rig.app);
    AppConfig::MEDIA_SERVER_ADDRESS = wire.address();
    // Wraps the engine in use now, before any call of useEngine, so it cannot end up wrapping
    // itself.
    FfmpegPublishing ffmpeg(*Audio::engine());
    const auto timeToSpeak = [&](AudioEngine *engine) {
        Audio::useEngine(engine);
        wire.restart();
        rig.room.giveWord(sample::student);
        if (!runUntil([&] { return wire.firstAudio().has_value(); }))
            qFatal("The voice never went out.");
        const auto time = *wire.firstAudio();
        rig.room.takeWordBack();
        // Both ends must be quiet before the next grant: a connection still counted as a publisher
        // would not have its next audio noted.
        if (!runUntil([&] { return !sound.isCapturing() && wire.publishers() == 0; }))
            qFatal("The voice never ended.");
        // Null brings back the module's own engine, so nothing refers to the local `ffmpeg` after
        // the figure returns.
        Audio::useEngine(nullptr);
        return time;
    };
    Samples own;
    Samples ffmpegs;
    for (int grant = 0; grant < kGrants; ++grant) {
        own.values.push_back(timeToSpeak(nullptr));
        ffmpegs.values.push_back(timeToSpeak(&ffmpeg));
    }
    // The median of 7 is index (350 + 99) / 100 - 1 = 3, the fourth value. It serves as the goal
    // for the app's own client, so the limit moves with the machine.
    const auto theirs = ffmpegs.percentile(50);
    report("The right to speak to the first audio on the wire, median of 7", own.percentile(50), "ms", theirs);
    report("The same through FFmpeg's client, in turns with it", theirs, "ms");
}

// Pages turn, the clock runs and the link beats, with no stroke or message to keep.
FIGURE(HourOfClass) {
    ClassRig rig;
    // The two calls of `sit` move the clock on by 65 minutes, so the lesson's end is put off
    // before the app enters.
    rig.room.lesson().end += standin::kHour;
    InClass::enter(rig.app);
    const auto sit = [&](int minutes) {
        for (int minute = 0; minute < minutes; ++minute) {
            rig.room.turnTo(minute % 5 + 1);
            rig.app.advance(1min);
        }
        rig.service.clearLog();
        rig.service.link().clearLog();
    };
    // Five minutes show each of the pages 1 to 5 once, so what is built on a page's first showing
    // is already in `before`.
    sit(5);
    const double before = heapKiB();
    sit(60);
    report("Heap growth in an hour of class", heapKiB() - before, "KiB", 256);
}
