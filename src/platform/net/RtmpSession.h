// The publishing side of an RTMP connection, without the connection itself: what the server sends goes in, what to
// send comes out. It greets the server, connects to the room's application, creates a stream, publishes it with the
// type "append" so that a recording of the room keeps it, and then carries Speex frames until it is finished.
//
//     RtmpSession session(QUrl("rtmp://media.example.com/class?room=104"), "r_104");
//     socket.write(session.output());
//     session.receive(socket.readAll()); // and so on, until it is `Publishing`
//     session.sendSpeex(frame, 20);
#pragma once

#include "platform/data/Value.h"
#include "platform/net/RtmpChunks.h"

#include <QUrl>

class RtmpSession {
public:
    enum class State {
        Greeting,   // the handshake
        Connecting, // to the application
        Creating,   // a stream
        Starting,   // the stream is published, and the server has not yet said that it may begin
        Publishing,
        Finished,
        Refused, // by the server, in an answer
        Broken,  // the server broke the protocol
    };

    static constexpr qsizetype kChunkSize = 4096;
    static constexpr auto kPublishType = "append";

    RtmpSession(const QUrl &room, QString streamName);

    [[nodiscard]] State state() const { return _state; }
    // Takes what is to be sent so far.
    [[nodiscard]] QByteArray output() { return std::exchange(_output, {}); }
    void receive(QByteArrayView bytes);

    // One Speex frame as an audio message, dated in milliseconds from the start. Only while `Publishing`.
    void sendSpeex(QByteArrayView frame, quint32 time);
    // Unpublishes and deletes the stream, as far as they were made.
    void finish();

private:
    void greet();
    void handle(const RtmpChunks::Message &message);
    void command(const Value::Items &items);
    void userControl(QByteArrayView payload);
    void send(RtmpChunks::Type type, int chunkStream, const QByteArray &payload, quint32 streamId = 0,
              quint32 time = 0);
    void call(const Value::Items &items, quint32 streamId = 0);
    void acknowledge();
    void end(State state);

    QString _application;
    QString _tcUrl;
    QString _streamName;
    State _state = State::Greeting;
    QByteArray _output;
    QByteArray _greeting; // of the server, while it arrives
    bool _isEchoed = false;
    qsizetype _chunkSize = RtmpChunks::kDefaultChunkSize; // of what is sent
    RtmpChunks::Reader _reader;
    std::optional<quint32> _streamId;
    quint32 _window = 0; // of acknowledgements: the server wants one after this many bytes
    quint32 _peerWindow = 0;
    quint64 _received = 0;
    quint64 _acknowledged = 0;
};
