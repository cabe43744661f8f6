/*
 * Muxes encoded voice into FLV. `start` comes first, since it creates the stream whose time base
 * dates every packet; `finish` drains the encoder before it writes the trailer.
 */
#include "platform/modules/audio/SpeexWriter.h"

bool SpeexWriter::start(AVIOContext *destination) {
    AVFormatContext *output = nullptr;
    avformat_alloc_output_context2(&output, nullptr, "flv", nullptr);
    _output.reset(output);
    if (!_output || !_encoder.isOpen())
        return false;
    output->pb = destination;
    // Passes each packet on at once, so live voice does not linger in the I/O buffer.
    output->flush_packets = 1;
    const auto *stream = avformat_new_stream(output, nullptr);
    return stream && avcodec_parameters_from_context(stream->codecpar, &_encoder.context()) >= 0
           && avformat_write_header(output, nullptr) >= 0;
}

bool SpeexWriter::write(const VoiceFrame &voice) {
    return encode(&voice);
}

bool SpeexWriter::finish() {
    return encode(nullptr) && av_write_trailer(_output.get()) >= 0;
}

bool SpeexWriter::encode(const VoiceFrame *voice) {
    return _encoder.encode(voice, [this](AVPacket &packet) {
        // From samples to FLV's milliseconds: kVoiceRate / 50 samples become 20.
        av_packet_rescale_ts(&packet, _encoder.context().time_base, _output->streams[0]->time_base);
        return av_write_frame(_output.get(), &packet) >= 0;
    });
}
