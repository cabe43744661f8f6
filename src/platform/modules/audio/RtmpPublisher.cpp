#include "platform/modules/audio/RtmpPublisher.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

using State = RtmpSession::State;

// As long as FFmpeg's client was given for the same.
constexpr auto kOpeningLimit = 15s;
constexpr auto kStep = 50ms;
constexpr auto kClosingLimit = 500ms;
constexpr qint64 kLongestRead = 64 << 10;
constexpr qint64 kMostReadAtOnce = 4 * kLongestRead;
// About fifteen seconds of voice that the server has not taken: it is gone, whatever the socket says.
constexpr qint64 kMostUnsent = 64 << 10;

int milliseconds(std::chrono::steady_clock::duration time) {
    return int(std::chrono::duration_cast<std::chrono::milliseconds>(time).count());
}

} // namespace

RtmpPublisher::RtmpPublisher(const StreamAddress &stream) : _room(stream.room), _session(stream.room, stream.name) {}

// The socket belongs to the sender's thread, and so ends there.
RtmpPublisher::~RtmpPublisher() = default;

bool RtmpPublisher::open(const Worker::Stop &stop) {
    const auto deadline = std::chrono::steady_clock::now() + kOpeningLimit;
    if (!_encoder.isOpen() || !connect(stop, deadline))
        return false;
    while (_session.state() < State::Publishing) {
        if (stop.isRequested() || std::chrono::steady_clock::now() >= deadline || !exchange(kStep))
            return false;
    }
    return _session.state() == State::Publishing;
}

bool RtmpPublisher::wait(std::chrono::milliseconds time) {
    return exchange(time);
}

bool RtmpPublisher::write(const VoiceFrame &voice) {
    const bool isEncoded = _encoder.encode(&voice, [this](AVPacket &packet) {
        const auto time = av_rescale_q(packet.pts, _encoder.context().time_base, {1, 1000});
        _session.sendSpeex({packet.data, packet.size}, quint32(time));
        return true;
    });
    return isEncoded && exchange(0ms);
}

void RtmpPublisher::close() {
    if (!_socket || _socket->state() != QAbstractSocket::ConnectedState)
        return;
    _session.finish();
    _socket->write(_session.output());
    const auto deadline = std::chrono::steady_clock::now() + kClosingLimit;
    while (_socket->bytesToWrite() > 0 && std::chrono::steady_clock::now() < deadline)
        _socket->waitForBytesWritten(milliseconds(deadline - std::chrono::steady_clock::now()));
    _socket->disconnectFromHost();
}

bool RtmpPublisher::connect(const Worker::Stop &stop, std::chrono::steady_clock::time_point deadline) {
    const bool isSecure = _room.scheme() == "rtmps";
    const auto port = quint16(_room.port(isSecure ? 443 : 1935));
    // A plain connection stays clear of the TLS library altogether.
    QSslSocket *secure = isSecure ? new QSslSocket : nullptr;
    _socket.reset(secure ? secure : new QTcpSocket);
    _socket->setProxy(QNetworkProxy::NoProxy);
    _socket->setReadBufferSize(kMostReadAtOnce);
    const auto isReady = [&] {
        return secure ? secure->isEncrypted() : _socket->state() == QAbstractSocket::ConnectedState;
    };
    const auto isDone = [&] {
        return isReady() || _socket->state() == QAbstractSocket::UnconnectedState || stop.isRequested()
               || std::chrono::steady_clock::now() >= deadline;
    };
    // The thread runs an event loop of its own while the connection is made. A socket that is still connecting gives up
    // when a shorter wait for it ends, so waiting in steps would lose every server that takes longer than a step to
    // reach; the loop lets the lookup and the connection take their time and still looks at `stop` in every step.
    QEventLoop loop;
    QTimer step;
    const auto look = [&] {
        if (isDone())
            loop.quit();
    };
    QObject::connect(&step, &QTimer::timeout, &loop, look);
    QObject::connect(_socket.get(), &QAbstractSocket::stateChanged, &loop, look);
    if (secure)
        QObject::connect(secure, &QSslSocket::encrypted, &loop, look);
    step.start(kStep);
    if (secure)
        secure->connectToHostEncrypted(_room.host(), port);
    else
        _socket->connectToHost(_room.host(), port);
    if (!isDone())
        loop.exec();
    if (!isReady())
        return false;
    _socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    return flush();
}

// Sends what the session has to say, then waits up to `wait` for what the server says, and reads it a piece at a time.
bool RtmpPublisher::exchange(std::chrono::milliseconds wait) {
    if (!flush())
        return false;
    if (_socket->bytesAvailable() == 0 && wait > 0ms)
        _socket->waitForReadyRead(int(wait.count()));
    // A server that never stops talking still leaves the thread time to send, and to stop.
    for (qint64 read = 0; read < kMostReadAtOnce && _socket->bytesAvailable() > 0; read += kLongestRead) {
        _session.receive(_socket->read(kLongestRead));
        if (!flush())
            return false;
    }
    return _session.state() < State::Finished && _socket->state() == QAbstractSocket::ConnectedState;
}

bool RtmpPublisher::flush() {
    const auto output = _session.output();
    if (!output.isEmpty() && _socket->write(output) != output.size())
        return false;
    _socket->flush();
    return _socket->bytesToWrite() <= kMostUnsent && _session.state() < State::Finished;
}
