/*
 * Carries captured voice from the caller's thread to a media server. `send` and `expectEcho` put
 * samples into two bounded queues; the worker's thread takes a frame from each, filters them
 * together and writes the result to an outlet. Both threads meet only in `Shared`, and the
 * worker's function holds a share of it, so it outlives a sender destroyed while the thread winds
 * down. The state goes from Opening to Running once an outlet opens, and ends as whatever `run`
 * returns.
 */
#include "platform/modules/audio/RtmpSender.h"

#include "platform/modules/audio/Endpoint.h"
#include "platform/modules/audio/RtmpPublisher.h"
#include "platform/modules/audio/SampleQueue.h"
#include "platform/modules/audio/SpeexWriter.h"
#include "platform/modules/audio/VoiceFilter.h"

#include <atomic>
#include <numeric>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr std::size_t kLongestBacklog = kVoiceRate / 2;
// A whole number: the averaging in `expectEcho` relies on the playback rate being a multiple of
// the voice rate.
constexpr int kRateRatio = kPlaybackRate / kVoiceRate;
constexpr auto kHandOverTime = 3s;
constexpr auto kIdleWait = 5ms;

// FFmpeg's client: FLV over its RTMP protocol.
class FfmpegOutlet final : public VoiceOutlet {
public:
    explicit FfmpegOutlet(const StreamAddress &stream) : _endpoint(Endpoint::forPublishing(stream)) {}

    bool open(const Worker::Stop &stop) override {
        _connection = _endpoint.open(stop);
        return _connection && _writer.start(_connection.get());
    }

    // Nothing is exchanged with the server here, so a lost connection shows only at the next
    // `write`.
    bool wait(std::chrono::milliseconds time) override {
        std::this_thread::sleep_for(time);
        return true;
    }

    bool write(const VoiceFrame &voice) override { return _writer.write(voice); }

private:
    Endpoint _endpoint;
    Av::Connection _connection;
    SpeexWriter _writer; // after the connection, so that it goes first
};

std::unique_ptr<VoiceOutlet> makeOutlet(const StreamAddress &stream, RtmpSender::Client client) {
    if (client == RtmpSender::Client::Ffmpeg)
        return std::make_unique<FfmpegOutlet>(stream);
    return std::make_unique<RtmpPublisher>(stream);
}

// A stream takes one publisher at a time, and the one who hands over the word may need a moment to leave.
std::unique_ptr<VoiceOutlet> takeOver(const StreamAddress &stream, RtmpSender::Client client,
                                      const Worker::Stop &stop) {
    // Looked at only between attempts: one that starts just before the three seconds are over
    // still runs to its own limit. Each attempt gets a new outlet, since one that failed to open
    // is of no further use.
    const auto deadline = std::chrono::steady_clock::now() + kHandOverTime;
    while (!stop.isRequested() && std::chrono::steady_clock::now() < deadline) {
        if (auto outlet = makeOutlet(stream, client); outlet->open(stop))
            return outlet;
        std::this_thread::sleep_for(100ms);
    }
    return nullptr;
}

VoiceFrame nextFrame(SampleQueue &queue) {
    VoiceFrame frame;
    queue.pop(frame);
    return frame;
}

} // namespace

struct RtmpSender::Shared {
    std::atomic<StreamState> state = StreamState::Opening;
    SampleQueue captured{0, kLongestBacklog};
    SampleQueue played{0, kLongestBacklog};

    StreamState run(const StreamAddress &stream, Microphone microphone, RtmpSender::Client client,
                    const Worker::Stop &stop) {
        const auto outlet = takeOver(stream, client, stop);
        if (!outlet)
            return StreamState::Unavailable;
        VoiceFilter filter(microphone);
        state = StreamState::Running;
        while (!stop.isRequested()) {
            // The captured voice alone sets the pace. When less than a frame was played, `pop`
            // fills the rest with silence, so quiet speakers never hold the voice back.
            const bool isWaiting = captured.size() < VoiceFrame().size();
            if (isWaiting ? !outlet->wait(kIdleWait)
                          : !outlet->write(filter.apply(nextFrame(captured), nextFrame(played))))
                return StreamState::Broken;
        }
        outlet->close();
        return StreamState::Complete;
    }
};

RtmpSender::RtmpSender(const StreamAddress &stream, Microphone microphone, Client client)
    : _shared(std::make_shared<Shared>()), _worker([shared = _shared, stream, microphone, client](const auto &stop) {
          shared->state = shared->run(stream, microphone, client, stop);
      }) {}

StreamState RtmpSender::state() const {
    return _shared->state;
}

void RtmpSender::send(SampleSpan voice) {
    _shared->captured.push(voice);
}

void RtmpSender::expectEcho(SampleSpan played) {
    if (state() != StreamState::Running)
        return;
    // Averages each full group into one sample and keeps the remainder for the next call. Were the
    // ratio 3, seven samples would give two averages and leave one; dropping it would slowly shift
    // the echo against the voice.
    _playedRest.insert(_playedRest.end(), played.begin(), played.end());
    SampleBuffer slowed;
    auto group = _playedRest.begin();
    for (; _playedRest.end() - group >= kRateRatio; group += kRateRatio)
        slowed.push_back(std::int16_t(std::accumulate(group, group + kRateRatio, 0) / kRateRatio));
    _playedRest.erase(_playedRest.begin(), group);
    _shared->played.push(slowed);
}
