// The module's entry: the audio engine on FFmpeg and Qt Multimedia.
#include "platform/media/AudioEngine.h"
#include "platform/modules/audio/FlvClip.h"
#include "platform/modules/audio/RtmpSender.h"
#include "platform/modules/audio/SpeexWriter.h"
#include "platform/modules/audio/SystemDevices.h"

#include <algorithm>

namespace {

// Decoding happens in `take`, on the caller's side, while the reader's worker only downloads. If
// nobody takes the packets for a while, the oldest are lost and the sound resumes with the newer
// ones.
class RtmpReceiver final : public LiveReceiver {
public:
    explicit RtmpReceiver(const StreamAddress &stream)
        : _reader(Endpoint::forPlaying(stream), FlvReader::Overflow::DropOldest) {}

    [[nodiscard]] StreamState state() const override { return _reader.progress().state; }

    [[nodiscard]] SampleBuffer take() override {
        SampleBuffer samples;
        for (const auto &packet : _reader.take())
            _decoder.decode(packet, samples);
        return samples;
    }

private:
    FlvReader _reader;
    // Kept from one `take` to the next, because codecs and the resampler carry state between
    // packets.
    Decoder _decoder;
};

bool writeClip(AVIOContext *destination, SampleSpan voice) {
    SpeexWriter writer;
    if (!writer.start(destination))
        return false;
    while (!voice.empty()) {
        // Starts as zeros, so a short last frame is filled up with silence. If a frame held 320
        // samples, a voice of 700 would make three, the last with 60 samples of voice and 260
        // zeros.
        VoiceFrame frame{};
        const auto count = std::min(voice.size(), frame.size());
        std::ranges::copy(voice.first(count), frame.begin());
        voice = voice.subspan(count);
        if (!writer.write(frame))
            return false;
    }
    return writer.finish();
}

class Engine final : public AudioEngine {
public:
    // FFmpeg's messages quote addresses, which may hold a token. Failures reach the app as states instead.
    Engine() { av_log_set_level(AV_LOG_QUIET); }

    std::unique_ptr<AudioOutput> openSpeaker() override { return SystemDevices::openSpeaker(); }
    std::unique_ptr<AudioInput> openMicrophone() override { return SystemDevices::openMicrophone(); }

    std::unique_ptr<LiveReceiver> receive(const StreamAddress &stream) override {
        return std::make_unique<RtmpReceiver>(stream);
    }

    std::unique_ptr<LiveSender> publish(const StreamAddress &stream, Microphone microphone) override {
        return std::make_unique<RtmpSender>(stream, microphone);
    }

    std::unique_ptr<LiveSender> publishThroughFfmpeg(const StreamAddress &stream, Microphone microphone) override {
        return std::make_unique<RtmpSender>(stream, microphone, RtmpSender::Client::Ffmpeg);
    }

    std::unique_ptr<ClipDownload> download(const QUrl &clip) override { return std::make_unique<FlvClip>(clip); }

    QByteArray encodeClip(SampleSpan voice) override {
        AVIOContext *memory = nullptr;
        if (avio_open_dyn_buf(&memory) < 0)
            return {};
        const bool isWritten = writeClip(memory, voice);
        std::uint8_t *bytes = nullptr;
        // Closing is also what hands over the buffer, so it is done even when writing failed;
        // otherwise the memory would leak.
        const int size = avio_close_dyn_buf(memory, &bytes);
        // Copies the bytes, so the buffer can be freed right after. A failed clip gets the length
        // 0, and callers see an empty array.
        QByteArray clip(reinterpret_cast<const char *>(bytes), isWritten ? size : 0);
        av_free(bytes);
        return clip;
    }
};

} // namespace

// C linkage keeps the exported name plain, so that it can be looked up in the module. The engine
// is made at the first call and stays the module's own: callers must not delete it.
extern "C" Q_DECL_EXPORT AudioEngine *audioEngine() {
    static Engine engine;
    return &engine;
}
