/*
 * Routes sound between the app and its devices, using the audio module's engine unless a
 * replacement is set. Replacement devices take precedence for the speaker and the microphone only;
 * streams and clips still come from the engine. A channel opens its speaker at the first samples
 * and passes what it plays to one listener.
 */
#include "platform/media/Audio.h"

#include "platform/device/Module.h"

#include <QCoreApplication>

namespace {

Audio::PlaybackMode currentMode = Audio::PlaybackMode::Media;
AudioDevices *otherDevices = nullptr;
AudioEngine *otherEngine = nullptr;
Callback<SampleSpan> overhearer;

AudioDevices *devices() {
    return otherDevices ? otherDevices : Audio::engine();
}

} // namespace

void Audio::setPlaybackMode(PlaybackMode mode) {
    currentMode = mode;
}

Audio::PlaybackMode Audio::playbackMode() {
    return currentMode;
}

void Audio::beforeShutdown(void (*silence)()) {
    qAddPostRoutine(silence);
}

AudioEngine *Audio::engine() {
    static auto *const entry = Module::entry<AudioEngine *()>("audio", "audioEngine");
    if (otherEngine)
        return otherEngine;
    return entry ? entry() : nullptr;
}

void Audio::useEngine(AudioEngine *engine) {
    otherEngine = engine;
}

void Audio::useDevices(AudioDevices *devices) {
    otherDevices = devices;
}

std::unique_ptr<AudioInput> Audio::openMicrophone() {
    return devices() ? devices()->openMicrophone() : nullptr;
}

void Audio::overhear(Callback<SampleSpan> listener) {
    overhearer = std::move(listener);
}

void Audio::Channel::play(SampleSpan samples) {
    if (samples.empty())
        return;
    // Tried once until `close` is called: a failed opening stays stored as null, so later samples
    // do not try again.
    if (!_output)
        _output = devices() ? devices()->openSpeaker() : nullptr;
    if (const auto &output = *_output) {
        output->play(samples);
        overhearer(samples);
    }
}
