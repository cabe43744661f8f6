/*
 * Downloads an FLV stream on a worker and queues its audio packets until they are taken. `run`
 * opens the endpoint and lets `readAll` pass the packets to `add`, while `progress` and `take`
 * look at the same state under the mutex. The worker's function holds its own pointer to `Shared`,
 * so the state outlasts the reader if need be.
 */
#include "platform/modules/audio/FlvReader.h"

#include <deque>
#include <mutex>

using std::chrono::milliseconds;

namespace {

constexpr int kLargestPacket = 1 << 20;
constexpr std::size_t kLargestClip = 256 << 20;
// Added for each packet, so that many tiny ones still reach the limit: a packet of 1 byte counts
// as 257.
constexpr std::size_t kPacketOverhead = 256;
constexpr std::size_t kLongestBacklog = 50;

Av::Input openFlv(AVIOContext *connection) {
    auto *input = avformat_alloc_context();
    input->pb = connection;
    // On failure this frees the context and nulls `input`. The connection is not closed with the
    // input, and must outlive it.
    avformat_open_input(&input, "", av_find_input_format("flv"), nullptr);
    return Av::Input(input);
}

Av::Parameters copyOf(const AVCodecParameters *format) {
    Av::Parameters copy(avcodec_parameters_alloc());
    avcodec_parameters_copy(copy.get(), format);
    return copy;
}

} // namespace

class FlvReader::Shared {
public:
    explicit Shared(Overflow overflow) : _overflow(overflow) {}

    void run(const Endpoint &endpoint, const Worker::Stop &stop) {
        const auto connection = endpoint.open(stop);
        const auto input = connection ? openFlv(connection.get()) : nullptr;
        const bool isWhole = input && readAll(*input, stop);
        // Taken only after `readAll`, because `add` locks the same mutex, which is not recursive.
        const std::scoped_lock lock(_mutex);
        if (input)
            noteDuration(*input);
        // No packet arrived. If the stream at least declared a duration, it counts as complete or
        // broken instead.
        if (_progress.state == StreamState::Opening && !_progress.duration)
            _progress.state = StreamState::Unavailable;
        else
            _progress.state = isWhole ? StreamState::Complete : StreamState::Broken;
    }

    [[nodiscard]] ClipDownload::Progress progress() {
        const std::scoped_lock lock(_mutex);
        return _progress;
    }

    [[nodiscard]] std::vector<AudioPacket> take() {
        const std::scoped_lock lock(_mutex);
        std::vector<AudioPacket> packets(std::move_iterator(_packets.begin()), std::move_iterator(_packets.end()));
        _packets.clear();
        return packets;
    }

private:
    bool readAll(AVFormatContext &input, const Worker::Stop &stop) {
        std::map<int, std::shared_ptr<const AVCodecParameters>> formats;
        // Only a clip is limited by bytes, as `_bytes` never goes down and a live stream may run
        // on.
        while (!stop.isRequested() && (_overflow == Overflow::DropOldest || _bytes < kLargestClip)) {
            Av::Packet packet(av_packet_alloc());
            // The end of the file may also be reported after a failed read, so the connection's
            // own error decides whether the clip is whole.
            if (const int result = av_read_frame(&input, packet.get()); result < 0)
                return result == AVERROR_EOF && input.pb->error == 0;
            const auto *format = input.streams[packet->stream_index]->codecpar;
            if (format->codec_type != AVMEDIA_TYPE_AUDIO || packet->size > kLargestPacket)
                continue;
            // Packets of one stream share one copy. `Decoder` compares these pointers, and would
            // open a new codec for each packet otherwise.
            auto &shared = formats[packet->stream_index];
            if (!shared)
                shared = copyOf(format);
            add(input, {.data = std::move(packet), .format = shared});
        }
        return false;
    }

    void add(const AVFormatContext &input, AudioPacket packet) {
        const std::scoped_lock lock(_mutex);
        noteDuration(input);
        // FLV counts in milliseconds. Keeping the times in order lets a seek search them.
        _progress.received = packet.time = std::max(milliseconds(packet.data->dts), _progress.received);
        _progress.state = StreamState::Running;
        _bytes += std::size_t(packet.data->size) + kPacketOverhead;
        _packets.push_back(std::move(packet));
        if (_overflow == Overflow::DropOldest && _packets.size() > kLongestBacklog)
            _packets.pop_front();
    }

    void noteDuration(const AVFormatContext &input) {
        // FFmpeg counts this in microseconds, and an unknown duration is negative.
        if (input.duration > 0)
            _progress.duration = std::chrono::round<milliseconds>(std::chrono::microseconds(input.duration));
    }

    const Overflow _overflow;
    std::size_t _bytes = 0;
    std::mutex _mutex;
    ClipDownload::Progress _progress;
    std::deque<AudioPacket> _packets;
};

FlvReader::FlvReader(Endpoint endpoint, Overflow overflow)
    : _shared(std::make_shared<Shared>(overflow)),
      _worker([shared = _shared, endpoint = std::move(endpoint)](const auto &stop) { shared->run(endpoint, stop); }) {}

ClipDownload::Progress FlvReader::progress() const {
    return _shared->progress();
}

std::vector<AudioPacket> FlvReader::take() {
    return _shared->take();
}
