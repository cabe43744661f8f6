/*
 * Connects to a room on a media server and then plays or publishes one stream at a time. The room
 * holds a single activity: first the approach, which tests whether the server answers, later
 * listening or speaking. Each activity polls its own state and ends itself through `finish`, which
 * posts a notice and destroys it. Playing and publishing do nothing until the approach has
 * succeeded.
 */
#include "platform/media/MediaRoom.h"

#include "platform/events/Async.h"
#include "platform/media/Audio.h"
#include "platform/media/Poll.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QTcpSocket>

namespace {

constexpr auto kConnectLimit = std::chrono::seconds(15);

std::optional<int> defaultPort(const QString &scheme) {
    if (scheme == "rtmp")
        return 1935;
    if (scheme == "rtmps")
        return 443;
    return std::nullopt;
}

} // namespace

// Each stream makes a connection of its own, so a room counts as connected once its server has answered.
class MediaRoom::Approach : public Owner {
public:
    Approach(MediaRoom &room, int port) : _room(room) {
        _socket->setProxy(QNetworkProxy::NoProxy);
        _socket->connectToHost(room._address.host(), quint16(port));
    }
    // The socket is a child of the application, which may have deleted it already; the pointer is
    // null then and the delete does nothing.
    ~Approach() override { delete _socket; }
    Approach(const Approach &) = delete;
    Approach &operator=(const Approach &) = delete;

private:
    void look() {
        if (_socket->state() == QTcpSocket::ConnectedState) {
            _room._connected = true;
            _room.finish(Notice::Connected);
        } else if (_socket->state() == QTcpSocket::UnconnectedState || _deadline.hasExpired()) {
            _room.finish(Notice::Failed);
        }
    }

    MediaRoom &_room;
    QPointer<QTcpSocket> _socket = new QTcpSocket(QCoreApplication::instance());
    QDeadlineTimer _deadline{kConnectLimit};
    PendingWork _connecting;
    // Declared last, so that it is destroyed before the members that `look` uses.
    Poll _poll{{this, &Approach::look}};
};

class MediaRoom::Listening : public Owner {
public:
    Listening(MediaRoom &room, std::unique_ptr<LiveReceiver> receiver) : _room(room), _receiver(std::move(receiver)) {}

private:
    void look() {
        // Read before the samples are taken, so that whatever arrived before the stream ended is
        // still played.
        const auto state = _receiver->state();
        _channel.play(_receiver->take());
        if (state == StreamState::Unavailable)
            _room.finish(Notice::StreamNotFound);
        else if (state == StreamState::Broken || state == StreamState::Complete)
            _room.finish(Notice::Failed);
    }

    MediaRoom &_room;
    std::unique_ptr<LiveReceiver> _receiver;
    Audio::Channel _channel;
    Poll _poll{{this, &Listening::look}};
};

class MediaRoom::Speaking : public Owner {
public:
    Speaking(MediaRoom &room, std::unique_ptr<AudioInput> input, std::unique_ptr<LiveSender> sender)
        : _room(room), _input(std::move(input)), _sender(std::move(sender)) {
        Audio::overhear({this, [this](SampleSpan played) { _sender->expectEcho(played); }});
    }

private:
    void look() {
        // Taken in every state, so that sound captured while the stream opens is dropped and not
        // sent in one late burst.
        const auto voice = _input->take();
        const auto state = _sender->state();
        if (state == StreamState::Running) {
            // Set only until the first look that finds the stream running, so `Publishing` is sent
            // once.
            if (_opening)
                _room.notify(Notice::Publishing);
            _opening.reset();
            _sender->send(voice);
        } else if (state != StreamState::Opening) {
            _room.finish(Notice::Failed);
        }
    }

    MediaRoom &_room;
    std::unique_ptr<AudioInput> _input;
    std::unique_ptr<LiveSender> _sender;
    std::optional<PendingWork> _opening{std::in_place};
    Poll _poll{{this, &Speaking::look}};
};

MediaRoom::MediaRoom(const QString &address, Callback<Notice> onNotice)
    : _address(address), _onNotice(std::move(onNotice)) {
    // An unknown scheme is refused, while an address without a scheme or host fails. A port in the
    // address wins over the default: rtmp without one goes to 1935.
    const auto port = defaultPort(_address.scheme());
    if (!port && !_address.scheme().isEmpty())
        notify(Notice::Refused);
    else if (!port || _address.host().isEmpty() || !Audio::engine())
        notify(Notice::Failed);
    else
        _activity = std::make_unique<Approach>(*this, _address.port(*port));
}

MediaRoom::~MediaRoom() = default;

void MediaRoom::play(const QString &name) {
    if (_connected)
        _activity = std::make_unique<Listening>(*this, Audio::engine()->receive({_address, name}));
}

void MediaRoom::publish(const QString &name, Microphone microphone) {
    if (!_connected)
        return;
    // The old stream goes first, so that its microphone is let go before another is opened.
    closeStream();
    if (auto input = Audio::openMicrophone())
        _activity =
            std::make_unique<Speaking>(*this, std::move(input), Audio::engine()->publish({_address, name}, microphone));
    else
        notify(Notice::NoMicrophone);
}

void MediaRoom::closeStream() {
    // Until the room is connected the activity is the approach, which has to go on.
    if (_connected)
        _activity.reset();
}

void MediaRoom::notify(Notice notice) {
    post({this, [onNotice = _onNotice, notice] { onNotice(notice); }});
}

// Called by the activity that is destroyed here, so the caller must return without touching its
// members again.
void MediaRoom::finish(Notice reason) {
    notify(reason);
    _activity.reset();
}
