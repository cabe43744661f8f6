// FFmpeg's C interface, with owning pointers for its objects.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <memory>

namespace Av {

template <auto release>
struct Releaser {
    // FFmpeg's release functions take the address of a pointer and null it. Here that is the
    // parameter, a local copy.
    void operator()(auto *object) const { release(&object); }
};

// Gives `avformat_free_context`, which takes a plain pointer, the shape that `Releaser` expects.
// It does not close the output's `pb`, which needs an owner of its own.
inline void freeOutput(AVFormatContext **output) {
    avformat_free_context(*output);
}

using Codec = std::unique_ptr<AVCodecContext, Releaser<avcodec_free_context>>;
using Connection = std::unique_ptr<AVIOContext, Releaser<avio_closep>>;
using Frame = std::unique_ptr<AVFrame, Releaser<av_frame_free>>;
using Input = std::unique_ptr<AVFormatContext, Releaser<avformat_close_input>>;
using Output = std::unique_ptr<AVFormatContext, Releaser<freeOutput>>;
using Packet = std::unique_ptr<AVPacket, Releaser<av_packet_free>>;
using Parameters = std::unique_ptr<AVCodecParameters, Releaser<avcodec_parameters_free>>;
using Resampler = std::unique_ptr<SwrContext, Releaser<swr_free>>;

} // namespace Av
