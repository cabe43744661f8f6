/*
 * Turns frames of 16-bit mono voice into Speex packets through FFmpeg. The constructor opens the
 * codec and leaves it null on failure; `encode` sends one frame in and passes on the packets that
 * are ready. `_encoded` dates each frame by the samples sent before it, so frames must come in
 * order.
 */
#include "platform/modules/audio/SpeexEncoder.h"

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

SpeexEncoder::SpeexEncoder() : _codec(openEncoder()) {}

bool SpeexEncoder::encode(const VoiceFrame *voice, const std::function<bool(AVPacket &)> &take) {
    Av::Frame frame;
    if (voice) {
        frame.reset(av_frame_alloc());
        frame->format = _codec->sample_fmt;
        frame->ch_layout = _codec->ch_layout;
        frame->nb_samples = int(voice->size());
        frame->pts = _encoded;
        if (av_frame_get_buffer(frame.get(), 0) < 0)
            return false;
        std::memcpy(frame->data[0], voice->data(), sizeof *voice);
        _encoded += frame->nb_samples;
    }
    // A null frame starts draining, after which the codec accepts no more voice.
    if (avcodec_send_frame(_codec.get(), frame.get()) < 0)
        return false;
    const Av::Packet packet(av_packet_alloc());
    // Stops normally when the codec wants more input or is fully drained, so a call may yield no
    // packet and still succeed.
    while (avcodec_receive_packet(_codec.get(), packet.get()) == 0) {
        // The encoder dates its packets back by its own delay, and neither FLV nor RTMP has a time before zero.
        packet->dts = packet->pts += _codec->initial_padding;
        const bool isTaken = take(*packet);
        av_packet_unref(packet.get());
        if (!isTaken)
            return false;
    }
    return true;
}
