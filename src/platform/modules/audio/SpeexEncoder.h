// Wideband Speex at the voice's rate, one frame to a packet.
#pragma once

#include "platform/media/AudioDevices.h"
#include "platform/modules/audio/Av.h"

#include <array>
#include <functional>

using VoiceFrame = std::array<std::int16_t, kVoiceRate / 50>;

class SpeexEncoder {
public:
    SpeexEncoder();

    // Whether the encoder could be opened. Nothing else is of use when it could not.
    [[nodiscard]] bool isOpen() const { return _codec != nullptr; }
    [[nodiscard]] const AVCodecContext &context() const { return *_codec; }

    // Encodes a frame, or with null what the encoder still holds, and hands each packet that comes out to `take`,
    // dated in samples from the start of the first frame. False when the encoder or `take` fails.
    [[nodiscard]] bool encode(const VoiceFrame *voice, const std::function<bool(AVPacket &)> &take);

private:
    Av::Codec _codec;
    std::int64_t _encoded = 0;
};
