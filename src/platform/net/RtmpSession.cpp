/*
 * Takes a publisher through an RTMP session: handshake, connect, createStream, publish, then Speex
 * audio. Received bytes enter through receive, and all replies and commands gather in _output as
 * chunks. Each awaited answer from the server moves the state one step on, so no call is sent
 * before the one it depends on has succeeded. States from Finished on count as ended, and no more
 * is handled or queued in them. Ending by refusal or a broken format drops the output, while
 * finish keeps it so that its closing calls can still go out.
 */
#include "platform/net/RtmpSession.h"

#include "platform/data/Amf0.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using RtmpChunks::Type;

constexpr char kVersion = 3;
constexpr qsizetype kGreetingSize = 1536;
constexpr int kControlChunks = 2;
constexpr int kCommandChunks = 3;
constexpr int kAudioChunks = 4;
constexpr double kConnectCall = 1;
constexpr double kCreateStreamCall = 2;
constexpr double kUnanswered = 0; // a call that wants no answer

// FLV's audio tag byte for Speex: the format 11 and 16-bit samples, with the rate and the channels left at 0 as FLV
// asks, since Speex there is always mono at 16 kHz.
constexpr char kSpeexTag = char(11 << 4 | 1 << 1);

enum UserControlEvent : quint16 { kPingRequest = 6, kPingResponse = 7 };

QByteArray bigEndian(quint32 number) {
    const auto bytes = qToBigEndian(number);
    return {reinterpret_cast<const char *>(&bytes), sizeof bytes};
}

QByteArray bigEndian(quint16 number) {
    const auto bytes = qToBigEndian(number);
    return {reinterpret_cast<const char *>(&bytes), sizeof bytes};
}

QByteArray greeting() {
    QByteArray bytes(1 + kGreetingSize, '\0');
    bytes[0] = kVersion;
    // The time and the zeros of the first eight bytes ask for the plain handshake; the rest is random.
    std::array<quint32, (kGreetingSize - 8) / 4> random{};
    QRandomGenerator::global()->fillRange(random.data(), random.size());
    // Offset 9 skips the version byte and the eight bytes left at zero; 1528 random bytes then
    // fill the greeting up to its 1537.
    std::memcpy(bytes.data() + 9, random.data(), sizeof random);
    return bytes;
}

} // namespace

// The application is what follows the host, without the leading slash: a path of /live/room gives
// live/room. The greeting is queued at once, since the client speaks first.
RtmpSession::RtmpSession(const QUrl &room, QString streamName)
    : _application(QString::fromUtf8(room.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1))),
      _tcUrl(QString::fromUtf8(room.toEncoded())), _streamName(std::move(streamName)), _output(greeting()) {}

void RtmpSession::receive(QByteArrayView bytes) {
    if (_state == State::Greeting) {
        // The version and the two blocks make 3073 bytes. Only as many are taken here as are still
        // wanted; what follows them in the same read is already chunks and goes to the reader.
        const auto wanted = 1 + 2 * kGreetingSize - _greeting.size();
        _greeting.append(bytes.first(std::min(wanted, bytes.size())));
        bytes = bytes.sliced(std::min(wanted, bytes.size()));
        greet();
    }
    if (_state == State::Greeting || _state >= State::Finished || bytes.isEmpty())
        return;
    _received += quint64(bytes.size());
    _reader.append(bytes);
    while (_state < State::Finished) {
        const auto message = _reader.next();
        if (!message)
            break;
        handle(*message);
    }
    if (_reader.isBroken())
        end(State::Broken);
    acknowledge();
}

void RtmpSession::sendSpeex(QByteArrayView frame, quint32 time) {
    // Frames that come before the server has accepted the stream are dropped, not kept for later.
    if (_state == State::Publishing)
        send(Type::Audio, kAudioChunks, kSpeexTag + frame.toByteArray(), *_streamId, time);
}

void RtmpSession::finish() {
    if (_state >= State::Finished)
        return;
    if (_streamId) {
        call({"FCUnpublish", kUnanswered, nullptr, _streamName});
        call({"deleteStream", kUnanswered, nullptr, double(*_streamId)});
    }
    _state = State::Finished;
}

// The server's greeting is its version, a block of its own and ours echoed. Ours echoes its block in turn.
void RtmpSession::greet() {
    if (!_greeting.isEmpty() && _greeting[0] != kVersion)
        return end(State::Broken);
    // The echo goes out as soon as the server's block is whole. The flag is exchanged only once
    // the size test passes, so the echo is sent exactly once, even if the rest of the greeting
    // arrives in many pieces.
    if (_greeting.size() >= 1 + kGreetingSize && !std::exchange(_isEchoed, true))
        _output += _greeting.mid(1, kGreetingSize);
    if (_greeting.size() < 1 + 2 * kGreetingSize)
        return;
    _greeting.clear();
    _state = State::Connecting;
    // The announcement must still be cut by the old size; the new one holds from the next message,
    // which is the connect call.
    send(Type::SetChunkSize, kControlChunks, bigEndian(quint32(kChunkSize)));
    _chunkSize = kChunkSize;
    call({"connect", kConnectCall, Value::record({{"app", _application}, {"tcUrl", _tcUrl}})});
}

void RtmpSession::handle(const RtmpChunks::Message &message) {
    const QByteArrayView payload(message.payload);
    switch (message.type) {
    case Type::Amf0Command:
    case Type::Amf3Command: {
        // An AMF3 command begins with a byte that switches to AMF0, which is what its values are written in.
        const bool isSwitched = message.type == Type::Amf3Command && !payload.isEmpty();
        const auto items = Amf0::decode(isSwitched ? payload.sliced(1) : payload);
        return items ? command(*items) : end(State::Broken);
    }
    case Type::UserControl: return userControl(payload);
    case Type::WindowSize:
        if (payload.size() < 4)
            return end(State::Broken);
        _window = qFromBigEndian<quint32>(payload.data());
        return;
    case Type::PeerBandwidth: {
        if (payload.size() < 5)
            return end(State::Broken);
        // The server's limit on what we send unacknowledged: we ask it to acknowledge what we send by the same window.
        const auto window = qFromBigEndian<quint32>(payload.data());
        if (window != std::exchange(_peerWindow, window))
            send(Type::WindowSize, kControlChunks, bigEndian(window));
        return;
    }
    default: return; // acknowledgements, data and media of the server need nothing from a publisher
    }
}

void RtmpSession::command(const Value::Items &items) {
    const auto name = items.empty() ? QString() : items[0].toText();
    const auto call = items.size() > 1 ? items[1].toNumber() : 0;
    if (name == "_error")
        return end(State::Refused);
    // An answer counts only in the state that waits for it, so a repeated one changes nothing.
    if (name == "_result" && call == kConnectCall && _state == State::Connecting) {
        _state = State::Creating;
        return this->call({"createStream", kCreateStreamCall, nullptr});
    }
    if (name == "_result" && call == kCreateStreamCall && _state == State::Creating) {
        const auto id = items.size() > 3 ? items[3].toNumber() : -1;
        // Written as a negation so that NaN fails too. A missing id is -1 and 1.5 is not whole, so
        // both end the session before the cast, which is undefined for values out of range.
        if (!(id >= 0 && id <= std::numeric_limits<quint32>::max() && id == std::trunc(id)))
            return end(State::Broken);
        _streamId = quint32(id);
        _state = State::Starting;
        return this->call({"publish", kUnanswered, nullptr, _streamName, kPublishType}, *_streamId);
    }
    if (name != "onStatus" || items.size() < 4)
        return;
    const auto &info = items[3];
    if (info["level"].toText() == "error")
        end(State::Refused);
    else if (info["code"].toText() == "NetStream.Publish.Start" && _state == State::Starting)
        _state = State::Publishing;
}

void RtmpSession::userControl(QByteArrayView payload) {
    if (payload.size() < 2)
        return end(State::Broken);
    if (qFromBigEndian<quint16>(payload.data()) != kPingRequest)
        return;
    if (payload.size() < 6)
        return end(State::Broken);
    // The four bytes after the event go back as they came: 00 06 00 00 03 E8 is answered by 00 07
    // 00 00 03 E8.
    send(Type::UserControl, kControlChunks, bigEndian(quint16(kPingResponse)) + payload.sliced(2, 4).toByteArray());
}

void RtmpSession::send(Type type, int chunkStream, const QByteArray &payload, quint32 streamId, quint32 time) {
    _output += RtmpChunks::write({.type = type, .streamId = streamId, .timestamp = time, .payload = payload},
                                 chunkStream, _chunkSize);
}

void RtmpSession::call(const Value::Items &items, quint32 streamId) {
    send(Type::Amf0Command, kCommandChunks, Amf0::encode(items), streamId);
}

void RtmpSession::acknowledge() {
    // A window of 0 asks for no acknowledgements. With a window of 2500, nothing is sent at 2000
    // bytes, 2600 are acknowledged, and the next is due at 5100.
    if (_window == 0 || _state >= State::Finished || _received - _acknowledged < _window)
        return;
    _acknowledged = _received;
    send(Type::Acknowledgement, kControlChunks, bigEndian(quint32(_received)));
}

void RtmpSession::end(State state) {
    _state = state;
    _output.clear();
}
