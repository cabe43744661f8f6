// The app's own RTMP client, which only publishes. FFmpeg's client always publishes with the type "live", which keeps
// the voice out of the room's recording; this one publishes with "append". The protocol itself is `RtmpSession`; this
// carries it over TCP, or TLS for "rtmps:", on the sender's thread.
#pragma once

#include "platform/media/AudioEngine.h"
#include "platform/modules/audio/VoiceOutlet.h"
#include "platform/net/RtmpSession.h"

class QTcpSocket;

class RtmpPublisher final : public VoiceOutlet {
public:
    explicit RtmpPublisher(const StreamAddress &stream);
    ~RtmpPublisher() override;
    RtmpPublisher(const RtmpPublisher &) = delete;
    RtmpPublisher &operator=(const RtmpPublisher &) = delete;

    [[nodiscard]] bool open(const Worker::Stop &stop) override;
    [[nodiscard]] bool wait(std::chrono::milliseconds time) override;
    [[nodiscard]] bool write(const VoiceFrame &voice) override;
    void close() override;

private:
    [[nodiscard]] bool connect(const Worker::Stop &stop, std::chrono::steady_clock::time_point deadline);
    [[nodiscard]] bool exchange(std::chrono::milliseconds wait);
    [[nodiscard]] bool flush();

    QUrl _room;
    RtmpSession _session;
    SpeexEncoder _encoder;
    std::unique_ptr<QTcpSocket> _socket; // a secure one for "rtmps:"
};
