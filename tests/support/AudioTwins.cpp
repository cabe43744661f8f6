/*
 * Takes the place of speaker and microphone, and tells sounds apart by their pitch. The
 * constructor registers the object with Audio, which can then open a Recorder, which stores the
 * samples it is given, or a Hummer, which makes a sine wave in step with real time. Both share one
 * State with the twins, so a test can follow what was played while the devices are open.
 */
#include "support/AudioTwins.h"

#include "platform/media/Audio.h"
#include "support/Loop.h"

#include <QElapsedTimer>

#include <cmath>
#include <numbers>

namespace {

constexpr double kLoudness = 8000;
constexpr double kFaintest = 100;
// A tenth of a second holds whole turns of every multiple of 10 Hz, 44 at 440 Hz and 45 at 450 Hz,
// so neighbours in the scan below stay distinct.
constexpr std::size_t kPitchWindow = kPlaybackRate / 10;
constexpr std::size_t kKept = std::size_t{30} * kPlaybackRate;

std::int16_t sine(double hertz, qint64 index, int rate) {
    return std::int16_t(kLoudness * std::sin(2 * std::numbers::pi * hertz * double(index) / rate));
}

// Goertzel's algorithm: the amplitude of one frequency.
double amplitude(SampleSpan samples, int hertz, int rate) {
    const double factor = 2 * std::cos(2 * std::numbers::pi * hertz / rate);
    double last = 0;
    double before = 0;
    for (const auto *sample = samples.data(), *end = sample + samples.size(); sample != end; ++sample) {
        const double next = *sample + factor * last - before;
        before = last;
        last = next;
    }
    // Scaled so that a steady sine of height 8000 gives about 8000, which makes the result
    // comparable with kFaintest.
    return 2 * std::sqrt(last * last + before * before - factor * last * before) / double(samples.size());
}

} // namespace

SampleBuffer tone(double hertz, std::chrono::milliseconds length, int rate) {
    SampleBuffer samples;
    for (qint64 i = 0; i < length.count() * rate / 1000; ++i)
        samples.push_back(sine(hertz, i, rate));
    return samples;
}

int dominantFrequency(SampleSpan samples, int rate) {
    int dominant = 0;
    double strongest = kFaintest;
    // The answer is a multiple of 10 from 100 to 2000, or 0 if the samples are empty or nothing is
    // louder than kFaintest.
    for (int hertz = 100; hertz <= 2000 && !samples.empty(); hertz += 10) {
        if (const double strength = amplitude(samples, hertz, rate); strength > strongest) {
            strongest = strength;
            dominant = hertz;
        }
    }
    return dominant;
}

class AudioTwins::Recorder final : public AudioOutput {
public:
    explicit Recorder(std::shared_ptr<State> state) : _state(std::move(state)) { ++_state->speakers; }
    Recorder(const Recorder &) = delete;
    Recorder &operator=(const Recorder &) = delete;
    ~Recorder() override { --_state->speakers; }

    void play(SampleSpan samples) override {
        auto &heard = _state->heard;
        heard.insert(heard.end(), samples.begin(), samples.end());
        // Trimmed only past 60 seconds, and then to the last 30, so that the costly erase is rare.
        // heardTime() drops when this happens.
        if (heard.size() > 2 * kKept)
            heard.erase(heard.begin(), heard.end() - kKept);
    }

private:
    // Shared, so that a device still open after the twins are gone has a valid State.
    std::shared_ptr<State> _state;
};

class AudioTwins::Hummer final : public AudioInput {
public:
    explicit Hummer(std::shared_ptr<State> state) : _state(std::move(state)) {
        ++_state->microphones;
        _opened.start();
    }
    Hummer(const Hummer &) = delete;
    Hummer &operator=(const Hummer &) = delete;
    ~Hummer() override { --_state->microphones; }

    SampleBuffer take() override {
        SampleBuffer samples;
        // Hands out just the samples that have fallen due since the last call. _taken is also the
        // index into the sine, so the wave runs on smoothly from one call to the next.
        for (const auto due = _opened.elapsed() * kVoiceRate / 1000; _taken < due; ++_taken)
            samples.push_back(sine(_state->humming, _taken, kVoiceRate));
        return samples;
    }

private:
    std::shared_ptr<State> _state;
    QElapsedTimer _opened;
    qint64 _taken = 0;
};

AudioTwins::AudioTwins() {
    Audio::useDevices(this);
}

AudioTwins::~AudioTwins() {
    Audio::useDevices(nullptr);
}

std::chrono::milliseconds AudioTwins::heardTime() const {
    return std::chrono::milliseconds(heard().size() * 1000 / kPlaybackRate);
}

int AudioTwins::pitch() const {
    return dominantFrequency(SampleSpan(heard()).last(std::min(heard().size(), kPitchWindow)));
}

bool AudioTwins::waitToHear(int hertz) {
    forget();
    std::size_t checked = 0;
    return runUntil([&] {
        // The first look needs a full window and each later one half a window of new sound: at 100
        // ms, then 150 ms at the earliest.
        if (heard().size() < checked + kPitchWindow / 2 || heard().size() < kPitchWindow)
            return false;
        checked = heard().size();
        // Zero accepts any pitch. Another value must match exactly, so it has to be one that
        // dominantFrequency() can return.
        return hertz ? pitch() == hertz : pitch() != 0;
    });
}

std::unique_ptr<AudioOutput> AudioTwins::openSpeaker() {
    return hasSpeaker ? std::make_unique<Recorder>(_state) : nullptr;
}

std::unique_ptr<AudioInput> AudioTwins::openMicrophone() {
    return hasMicrophone ? std::make_unique<Hummer>(_state) : nullptr;
}
