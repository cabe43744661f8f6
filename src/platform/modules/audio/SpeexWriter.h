// Writes a voice as FLV with wideband Speex, one frame to a packet, to a connection or into memory.
#pragma once

#include "platform/modules/audio/SpeexEncoder.h"

class SpeexWriter {
public:
    // Each of these is false on failure, and the writer is of no use after that.
    [[nodiscard]] bool start(AVIOContext *destination);
    [[nodiscard]] bool write(const VoiceFrame &voice);
    // Puts the duration into the metadata, for which the destination must be able to seek.
    [[nodiscard]] bool finish();

private:
    [[nodiscard]] bool encode(const VoiceFrame *voice);

    SpeexEncoder _encoder;
    Av::Output _output;
};
