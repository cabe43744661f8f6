// Filters, encodes and publishes a voice on a thread of its own.
#pragma once

#include "platform/media/AudioEngine.h"
#include "platform/modules/audio/Worker.h"

class RtmpSender final : public LiveSender {
public:
    enum class Client {
        Own,    // with the type "append"
        Ffmpeg, // with the type "live"; kept only to hold the two side by side
    };

    RtmpSender(const StreamAddress &stream, Microphone microphone, Client client = Client::Own);

    [[nodiscard]] StreamState state() const override;
    void send(SampleSpan voice) override;
    void expectEcho(SampleSpan played) override;

private:
    struct Shared;

    std::shared_ptr<Shared> _shared;
    SampleBuffer _playedRest; // too few to make a sample at the voice's rate
    Worker _worker;
};
