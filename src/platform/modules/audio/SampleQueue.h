// Sound on its way from one thread to another. When the taker falls behind, the oldest sound is dropped, so the delay
// never grows past the queue's limit.
#pragma once

#include "platform/media/AudioDevices.h"

#include <algorithm>
#include <deque>
#include <mutex>

class SampleQueue {
public:
    // After running dry the queue gives nothing until it holds `cushion` samples again.
    SampleQueue(std::size_t cushion, std::size_t limit) : _cushion(cushion), _limit(limit) {}

    void push(SampleSpan samples) {
        const std::scoped_lock lock(_mutex);
        _samples.insert(_samples.end(), samples.begin(), samples.end());
        if (_samples.size() > _limit)
            _samples.erase(_samples.begin(), _samples.end() - std::ptrdiff_t(_limit));
    }

    // Fills all of `out`: with sound as far as there is any, then with silence.
    void pop(std::span<std::int16_t> out) {
        const std::scoped_lock lock(_mutex);
        const auto available = _flowing || _samples.size() >= _cushion ? _samples.size() : 0;
        const auto end = _samples.begin() + std::ptrdiff_t(std::min(available, out.size()));
        std::fill(std::copy(_samples.begin(), end, out.begin()), out.end(), 0);
        _samples.erase(_samples.begin(), end);
        _flowing = available > 0 && available >= out.size();
    }

    [[nodiscard]] std::size_t size() const {
        const std::scoped_lock lock(_mutex);
        return _samples.size();
    }

private:
    const std::size_t _cushion;
    const std::size_t _limit;
    mutable std::mutex _mutex;
    std::deque<std::int16_t> _samples;
    bool _flowing = false;
};
