#include "platform/modules/audio/RtmpSender.h"

#include "platform/modules/audio/Endpoint.h"
#include "platform/modules/audio/SampleQueue.h"
#include "platform/modules/audio/VoiceFilter.h"

#include <atomic>
#include <numeric>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr std::size_t kLongestBacklog = kVoiceRate / 2;
constexpr int kRateRatio = kPlaybackRate / kVoiceRate;
constexpr auto kHandOverTime = 3s;

// A stream takes one publisher at a time, and the one who hands over the word may need a moment to leave.
Av::Connection takeOver(const Endpoint &endpoint, const Worker::Stop &stop) {
    const auto deadline = std::chrono::steady_clock::now() + kHandOverTime;
    while (!stop.isRequested() && std::chrono::steady_clock::now() < deadline) {
        if (auto connection = endpoint.open(stop))
            return connection;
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

    StreamState run(const Endpoint &endpoint, Microphone microphone, const Worker::Stop &stop) {
        const auto connection = takeOver(endpoint, stop);
        SpeexWriter writer;
        if (!connection || !writer.start(connection.get()))
            return StreamState::Unavailable;
        VoiceFilter filter(microphone);
        state = StreamState::Running;
        while (!stop.isRequested()) {
            if (captured.size() < VoiceFrame().size())
                std::this_thread::sleep_for(5ms);
            else if (!writer.write(filter.apply(nextFrame(captured), nextFrame(played))))
                return StreamState::Broken;
        }
        return StreamState::Complete;
    }
};

RtmpSender::RtmpSender(const StreamAddress &stream, Microphone microphone)
    : _shared(std::make_shared<Shared>()),
      _worker([shared = _shared, endpoint = Endpoint::forPublishing(stream), microphone](const auto &stop) {
          shared->state = shared->run(endpoint, microphone, stop);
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
    _playedRest.insert(_playedRest.end(), played.begin(), played.end());
    SampleBuffer slowed;
    auto group = _playedRest.begin();
    for (; _playedRest.end() - group >= kRateRatio; group += kRateRatio)
        slowed.push_back(std::int16_t(std::accumulate(group, group + kRateRatio, 0) / kRateRatio));
    _playedRest.erase(_playedRest.begin(), group);
    _shared->played.push(slowed);
}
