#include "platform/modules/audio/SpeexWriter.h"

#include <cstring>

namespace {

constexpr int kBitRate = 28'000;

Av::Codec openEncoder() {
    const auto *encoder = avcodec_find_encoder(AV_CODEC_ID_SPEEX);
    if (!encoder)
        return nullptr;
    Av::Codec codec(avcodec_alloc_context3(encoder));
    codec->sample_fmt = AV_SAMPLE_FMT_S16;
    codec->sample_rate = kVoiceRate;
    codec->time_base = {1, kVoiceRate};
    codec->bit_rate = kBitRate;
    av_channel_layout_default(&codec->ch_layout, 1);
    if (avcodec_open2(codec.get(), encoder, nullptr) < 0)
        return nullptr;
    return codec;
}

} // namespace

bool SpeexWriter::start(AVIOContext *destination) {
    AVFormatContext *output = nullptr;
    avformat_alloc_output_context2(&output, nullptr, "flv", nullptr);
    _output.reset(output);
    _codec = openEncoder();
    if (!_output || !_codec)
        return false;
    output->pb = destination;
    output->flush_packets = 1;
    const auto *stream = avformat_new_stream(output, nullptr);
    return stream && avcodec_parameters_from_context(stream->codecpar, _codec.get()) >= 0
           && avformat_write_header(output, nullptr) >= 0;
}

bool SpeexWriter::write(const VoiceFrame &voice) {
    const Av::Frame frame(av_frame_alloc());
    frame->format = _codec->sample_fmt;
    frame->ch_layout = _codec->ch_layout;
    frame->nb_samples = int(voice.size());
    frame->pts = _written;
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return false;
    std::memcpy(frame->data[0], voice.data(), sizeof voice);
    _written += frame->nb_samples;
    return encode(frame.get());
}

bool SpeexWriter::finish() {
    return encode(nullptr) && av_write_trailer(_output.get()) >= 0;
}

bool SpeexWriter::encode(const AVFrame *frame) {
    if (avcodec_send_frame(_codec.get(), frame) < 0)
        return false;
    const Av::Packet packet(av_packet_alloc());
    while (avcodec_receive_packet(_codec.get(), packet.get()) == 0) {
        // The encoder dates its packets back by its own delay, and FLV has no time before zero.
        packet->dts = packet->pts += _codec->initial_padding;
        av_packet_rescale_ts(packet.get(), _codec->time_base, _output->streams[0]->time_base);
        if (av_write_frame(_output.get(), packet.get()) < 0)
            return false;
    }
    return true;
}
