// A speaker that records and a microphone that hums, in place of the system's for as long as this object lives.
#pragma once

#include "platform/media/AudioDevices.h"

#include <chrono>

// A sine wave.
[[nodiscard]] SampleBuffer tone(double hertz, std::chrono::milliseconds length, int rate = kVoiceRate);
// The strongest frequency between 100 and 2000 Hz, to the nearest 10; 0 for silence.
[[nodiscard]] int dominantFrequency(SampleSpan samples, int rate = kPlaybackRate);

class AudioTwins final : public AudioDevices {
public:
    AudioTwins();
    ~AudioTwins() override;
    AudioTwins(const AudioTwins &) = delete;
    AudioTwins &operator=(const AudioTwins &) = delete;

    // What the speaker has played since `forget`; of a long time only the last half minute or so.
    [[nodiscard]] const SampleBuffer &heard() const { return _state->heard; }
    [[nodiscard]] std::chrono::milliseconds heardTime() const;
    // The dominant frequency of the last tenth of a second that was played; 0 for silence.
    [[nodiscard]] int pitch() const;
    void forget() { _state->heard.clear(); }
    // Forgets, then runs the loop in real time until the speaker plays this pitch, or without one anything audible.
    // For live audio: a recorded clip plays as the clock is advanced.
    [[nodiscard]] bool waitToHear(int hertz = 0);

    [[nodiscard]] bool isSpeakerOpen() const { return _state->speakers > 0; }
    [[nodiscard]] bool isCapturing() const { return _state->microphones > 0; }

    // The tone that the microphone picks up, in real time.
    void hum(int hertz) { _state->humming = hertz; }
    bool hasSpeaker = true;
    bool hasMicrophone = true;

    [[nodiscard]] std::unique_ptr<AudioOutput> openSpeaker() override;
    [[nodiscard]] std::unique_ptr<AudioInput> openMicrophone() override;

private:
    class Recorder;
    class Hummer;

    // Shared with the open devices, which the app may hold for longer than the test holds the twins.
    struct State {
        SampleBuffer heard;
        int humming = 440;
        int speakers = 0;
        int microphones = 0;
    };

    std::shared_ptr<State> _state = std::make_shared<State>();
};
