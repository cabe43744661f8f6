/*
 * Plays a clip out of packets that stay in memory, so that a seek can reach anything received so
 * far. `seek` only chooses where decoding starts, and `read` decodes as far as the samples asked
 * for.
 */
#include "platform/modules/audio/FlvClip.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

// Decoders need a few packets to settle after a jump.
constexpr auto kRunUp = 200ms;
// A recording leaves out its silences. Anything shorter than this is only the rounding of its times.
constexpr auto kShortestGap = 100ms;

std::int64_t samplesIn(std::chrono::milliseconds time) {
    return time.count() * (kPlaybackRate / 1000);
}

} // namespace

FlvClip::FlvClip(const QUrl &address) : _reader(Endpoint::forClip(address), FlvReader::Overflow::Break) {}

void FlvClip::seek(std::chrono::milliseconds position) {
    collect();
    // Finds the last packet that starts at or before the run-up: for a seek to 1000 ms, the last
    // one at or before 800 ms.
    const auto after = std::ranges::upper_bound(_packets, position - kRunUp, {}, &AudioPacket::time);
    const bool isNearStart = after == _packets.begin();
    _nextPacket = isNearStart ? 0 : std::size_t(after - _packets.begin()) - 1;
    _decodedEnd = isNearStart ? 0 : samplesIn(_packets[_nextPacket].time);
    _position = samplesIn(position);
    _gapEnd = 0;
    _decoded.clear();
    _decoder = {};
}

SampleBuffer FlvClip::read(std::size_t count) {
    collect();
    decodeUntil(_position + std::int64_t(count));
    // Zero while decoding has not reached the position, as when packets are still to come; `read`
    // then returns nothing and the position stays.
    const auto ahead = std::max<std::int64_t>(_decodedEnd - _position, 0);
    const auto first = _decoded.end() - ahead;
    const auto last = first + std::min(ahead, std::int64_t(count));
    SampleBuffer samples(first, last);
    _decoded.erase(_decoded.begin(), last);
    _position += std::ssize(samples);
    return samples;
}

void FlvClip::collect() {
    std::ranges::move(_reader.take(), std::back_inserter(_packets));
}

void FlvClip::decodeUntil(std::int64_t end) {
    while (_decodedEnd < end && _nextPacket < _packets.size()) {
        if (_decodedEnd <= _position)
            _decoded.clear();
        const auto &packet = _packets[_nextPacket];
        // With sound decoded up to 1000 ms, a packet at 1150 ms opens a gap, and one at 1080 ms is
        // simply joined on.
        if (samplesIn(packet.time - kShortestGap) > _decodedEnd)
            _gapEnd = samplesIn(packet.time);
        if (_gapEnd > _decodedEnd) {
            // Silence is made only as far as needed. `_gapEnd` remembers the rest, which may by
            // then be too short to count as a gap.
            addSilenceUntil(std::min(_gapEnd, end));
        } else {
            const auto before = std::ssize(_decoded);
            _decoder.decode(packet, _decoded);
            _decodedEnd += std::ssize(_decoded) - before;
            ++_nextPacket;
        }
    }
}

void FlvClip::addSilenceUntil(std::int64_t end) {
    const auto start = std::max(_decodedEnd, _position);
    if (end > start)
        _decoded.resize(_decoded.size() + std::size_t(end - start));
    _decodedEnd = end;
}
