// The seam in front of the speaker and the microphone. All sound is 16-bit and mono.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

using SampleBuffer = std::vector<std::int16_t>;
using SampleSpan = std::span<const std::int16_t>;

inline constexpr int kPlaybackRate = 48'000;
inline constexpr int kVoiceRate = 16'000;

// An open speaker. It is given sound at `kPlaybackRate` as that falls due, and evens out the bursts itself.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void play(SampleSpan samples) = 0;
};

// An open microphone, which captures at `kVoiceRate` for as long as it exists.
class AudioInput {
public:
    virtual ~AudioInput() = default;
    // What was captured since the last call.
    [[nodiscard]] virtual SampleBuffer take() = 0;
};

class AudioDevices {
public:
    virtual ~AudioDevices() = default;
    // Null when there is no such device, or the app may not use it.
    [[nodiscard]] virtual std::unique_ptr<AudioOutput> openSpeaker() = 0;
    [[nodiscard]] virtual std::unique_ptr<AudioInput> openMicrophone() = 0;
};
