// Where a published voice goes: one connection to the media server that carries it frame by frame.
#pragma once

#include "platform/modules/audio/SpeexEncoder.h"
#include "platform/modules/audio/Worker.h"

#include <chrono>

class VoiceOutlet {
public:
    virtual ~VoiceOutlet() = default;

    // Each of these blocks for a bounded time, and is false once the connection has failed. The outlet is of no use
    // after that.
    //
    // Until the server takes the stream.
    [[nodiscard]] virtual bool open(const Worker::Stop &stop) = 0;
    // Up to `time`, for the server, answering whatever it asks meanwhile.
    [[nodiscard]] virtual bool wait(std::chrono::milliseconds time) = 0;
    [[nodiscard]] virtual bool write(const VoiceFrame &voice) = 0;
    // Ends the stream in good order, as far as the server lets it within a moment.
    virtual void close() {}
};
