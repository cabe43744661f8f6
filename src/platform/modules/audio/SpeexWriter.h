// Writes a voice as FLV with wideband Speex, one frame to a packet, to a connection or into memory.
#pragma once

#include "platform/media/AudioDevices.h"
#include "platform/modules/audio/Av.h"

#include <array>

using VoiceFrame = std::array<std::int16_t, kVoiceRate / 50>;

class SpeexWriter {
public:
    // Each of these is false on failure, and the writer is of no use after that.
    [[nodiscard]] bool start(AVIOContext *destination);
    [[nodiscard]] bool write(const VoiceFrame &voice);
    // Puts the duration into the metadata, for which the destination must be able to seek.
    [[nodiscard]] bool finish();

private:
    [[nodiscard]] bool encode(const AVFrame *frame);

    Av::Codec _codec;
    Av::Output _output;
    std::int64_t _written = 0;
};
