// The device's sound as a whole. Screens use `MediaRoom` and `ClipPlayer`, which stand on it.
#pragma once

#include "platform/events/Owner.h"
#include "platform/media/AudioEngine.h"

namespace Audio {

// Ambient sound mixes with that of other programs. A desktop always mixes, so the mode is only recorded.
enum class PlaybackMode { Media, Ambient };

void setPlaybackMode(PlaybackMode mode);
[[nodiscard]] PlaybackMode playbackMode();

// Runs the function as the app ends, while sound that is still going can be stopped in good order.
void beforeShutdown(void (*silence)());

// Loads the audio module at the first call. Null when it is missing.
[[nodiscard]] AudioEngine *engine();
// Puts another engine in place of the module's, until it is called with null: for benchmarks that compare clients.
void useEngine(AudioEngine *engine);

// Puts other devices in place of the system's, until it is called with null.
void useDevices(AudioDevices *devices);
// Null without a microphone.
[[nodiscard]] std::unique_ptr<AudioInput> openMicrophone();

// Names the one listener that is told of everything the app plays.
void overhear(Callback<SampleSpan> listener);

// One player's way to the speaker. It is opened by the first sound; without a speaker the sound is dropped.
class Channel {
public:
    void play(SampleSpan samples);
    // Falls silent at once and lets go of the speaker.
    void close() { _output.reset(); }

private:
    std::optional<std::unique_ptr<AudioOutput>> _output; // holds null once opening has failed
};

} // namespace Audio
