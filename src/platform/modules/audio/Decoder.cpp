#include "platform/modules/audio/Decoder.h"

namespace {

// No codec of FLV is slower, and a rate near zero would make hours of sound out of one packet.
constexpr int kLowestRate = 5000;

Av::Codec openDecoder(const AVCodecParameters &format) {
    // Only the reference decoder for Speex finds out by itself how many frames a packet holds.
    const auto *decoder = format.codec_id == AV_CODEC_ID_SPEEX ? avcodec_find_decoder_by_name("libspeex")
                                                               : avcodec_find_decoder(format.codec_id);
    Av::Codec codec(decoder ? avcodec_alloc_context3(decoder) : nullptr);
    if (!codec || avcodec_parameters_to_context(codec.get(), &format) < 0
        || avcodec_open2(codec.get(), decoder, nullptr) < 0)
        return nullptr;
    return codec;
}

Av::Resampler openResampler(const AVFrame &frame) {
    AVChannelLayout from;
    AVChannelLayout mono;
    av_channel_layout_default(&from, frame.ch_layout.nb_channels);
    av_channel_layout_default(&mono, 1);
    SwrContext *context = nullptr;
    swr_alloc_set_opts2(&context, &mono, AV_SAMPLE_FMT_S16, kPlaybackRate, &from, AVSampleFormat(frame.format),
                        frame.sample_rate, 0, nullptr);
    Av::Resampler resampler(context);
    if (!resampler || frame.sample_rate < kLowestRate || swr_init(context) < 0)
        return nullptr;
    return resampler;
}

} // namespace

void Decoder::decode(const AudioPacket &packet, SampleBuffer &into) {
    if (packet.format != _format) {
        _format = packet.format;
        _codec = openDecoder(*_format);
    }
    if (!_codec || avcodec_send_packet(_codec.get(), packet.data.get()) < 0)
        return;
    const Av::Frame frame(av_frame_alloc());
    while (avcodec_receive_frame(_codec.get(), frame.get()) == 0)
        resample(*frame, into);
}

void Decoder::resample(const AVFrame &frame, SampleBuffer &into) {
    if (const Layout layout{frame.sample_rate, frame.ch_layout.nb_channels, frame.format}; layout != _layout) {
        _layout = layout;
        _resampler = openResampler(frame);
    }
    if (!_resampler)
        return;
    const auto start = into.size();
    const int room = std::max(swr_get_out_samples(_resampler.get(), frame.nb_samples), 0);
    into.resize(start + std::size_t(room));
    auto *out = reinterpret_cast<std::uint8_t *>(into.data() + start);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the resampler reads the planes, as its C signature says
    const int made = swr_convert(_resampler.get(), &out, room, const_cast<const std::uint8_t **>(frame.extended_data),
                                 frame.nb_samples);
    into.resize(start + std::size_t(std::max(made, 0)));
}
