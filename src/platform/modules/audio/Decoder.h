// Turns packets of any codec into mono sound at the playback rate. A packet that cannot be decoded gives no sound.
#pragma once

#include "platform/modules/audio/FlvReader.h"

class Decoder {
public:
    void decode(const AudioPacket &packet, SampleBuffer &into);

private:
    void resample(const AVFrame &frame, SampleBuffer &into);

    struct Layout {
        int rate = 0;
        int channels = 0;
        int sampleFormat = 0;
        bool operator==(const Layout &) const = default;
    };

    std::shared_ptr<const AVCodecParameters> _format;
    Av::Codec _codec;
    Layout _layout;
    Av::Resampler _resampler;
};
