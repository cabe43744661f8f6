/*
 * Composes a melody as 16-bit samples by a seeded random walk over a scale, and puts it to two
 * uses. explanationClip() has the audio engine encode it once, while TeacherVoice runs perform()
 * on a thread of its own, which sends a fixed loop in steps of 20 ms. Without an engine the clip
 * is empty and no thread starts. The thread alone owns the sender, and it ends when the destructor
 * of the std::jthread asks it to stop.
 */
#include "standin/Sounds.h"

#include "platform/media/Audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

using namespace std::chrono_literals;

namespace standin {
namespace {

// A pentatonic scale from middle C: any walk over it sounds pleasant.
constexpr std::array kScale{261.63, 293.66, 329.63, 392.00, 440.00, 523.25, 587.33, 659.26};
constexpr int kBeat = kVoiceRate / 2;
constexpr int kBeatsInPhrase = 8;
constexpr double kLoudness = 4500;
constexpr int kLoopSeconds = 16;
constexpr unsigned kLoopSeed = 7;
constexpr auto kSendStep = 20ms;
// The loop has to be a whole number of steps, or subspan() in perform() would reach past its end:
// 16 s / 20 ms = 800 steps.
constexpr std::size_t kSamplesInStep = kVoiceRate * kSendStep / 1s;

// A struck note that dies away within its length.
void addNote(SampleBuffer &melody, double pitch, int length) {
    for (int i = 0; i < length; ++i) {
        const double time = double(i) / kVoiceRate;
        const double phase = 2 * std::numbers::pi * pitch * time;
        // Three factors shape the note: a rise over the first 15 ms, a decay to about 0.37 after
        // half a second, and a fade that nears zero at the last sample. Without the first and the
        // last, notes would start and end with a click.
        const double envelope = std::min(time / 0.015, 1.0) * std::exp(-2 * time) * (1 - std::pow(1.0 * i / length, 4));
        melody.push_back(std::int16_t(kLoudness * envelope * (std::sin(phase) + 0.2 * std::sin(2 * phase))));
    }
}

// Small steps up and down the scale, each phrase ending on a long note.
SampleBuffer melody(int seconds, unsigned seed) {
    const auto length = std::size_t(std::max(seconds, 0)) * kVoiceRate;
    std::mt19937 random(seed);
    SampleBuffer samples;
    int degree = int(random() % kScale.size());
    while (samples.size() < length) {
        // The note that starts on beat 6 of a phrase lasts two beats, so the next one starts on
        // beat 8, the first of a new phrase.
        const bool endsPhrase = samples.size() / kBeat % kBeatsInPhrase == kBeatsInPhrase - 2;
        addNote(samples, kScale[std::size_t(degree)], endsPhrase ? 2 * kBeat : kBeat);
        const int step = std::array{-2, -1, 1, 2}[random() % 4];
        // A step that would leave the scale is taken the other way: from degree 0, -2 leads to 2.
        // Steps of at most 2 on 8 degrees keep this in range.
        degree += degree + step >= 0 && degree + step < std::ssize(kScale) ? step : -step;
    }
    samples.resize(length);
    return samples;
}

void perform(const std::stop_token &stop, AudioEngine &engine, const StreamAddress &stream) {
    const auto loop = melody(kLoopSeconds, kLoopSeed);
    std::unique_ptr<LiveSender> sender;
    auto due = std::chrono::steady_clock::now();
    for (std::size_t at = 0; !stop.stop_requested(); at = (at + kSamplesInStep) % loop.size()) {
        const auto state = sender ? sender->state() : StreamState::Unavailable;
        if (state == StreamState::Running)
            sender->send(SampleSpan(loop).subspan(at, kSamplesInStep));
        else if (state != StreamState::Opening)
            sender = engine.publish(stream, {.echoCancelling = false});
        // Counting from the previous due time, not from now, keeps the time spent on sending from
        // adding up to a drift.
        std::this_thread::sleep_until(due += kSendStep);
    }
}

} // namespace

QByteArray explanationClip(int seconds, unsigned seed) {
    auto *const engine = Audio::engine();
    return engine ? engine->encodeClip(melody(seconds, seed)) : QByteArray();
}

TeacherVoice::TeacherVoice(const QString &roomAddress, const QString &streamName) {
    if (auto *const engine = Audio::engine())
        _performer = std::jthread(perform, std::ref(*engine), StreamAddress{QUrl(roomAddress), streamName});
}

} // namespace standin
