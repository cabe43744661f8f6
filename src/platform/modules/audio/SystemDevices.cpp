/*
 * Joins the system's default speaker and microphone to the app's sample buffers through Qt. The
 * sink pulls sound from `Feed`, whose queue `play` fills, while the microphone is polled through
 * `take`. A device is opened by constructing its wrapper and then asking for errors; a wrapper
 * that failed is destroyed and the caller gets null.
 */
#include "platform/modules/audio/SystemDevices.h"

#include "platform/modules/audio/SampleQueue.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QAudioSource>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>

namespace {

constexpr qint64 kSampleSize = sizeof(std::int16_t);
// Sound is heard at most 400 ms after it was handed over: 100 in the device, 300 in the queue before it.
constexpr qint64 kDeviceBuffer = kPlaybackRate / 10 * kSampleSize;
// After a gap, 80 ms must gather before sound resumes, so uneven delivery makes one pause and not
// a string of short ones.
constexpr std::size_t kCushion = kPlaybackRate * 80 / 1000;
constexpr std::size_t kLongestQueue = kPlaybackRate * 300 / 1000;

QAudioFormat monoAt(int rate) {
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelCount(1);
    format.setSampleRate(rate);
    return format;
}

// What the sink reads from. It never runs dry, so the sink never stops.
class Feed final : public QIODevice {
public:
    // Unbuffered, because a buffer in QIODevice would add delay on top of the queue's limit.
    explicit Feed(QObject *parent) : QIODevice(parent) { open(ReadOnly | Unbuffered); }

    [[nodiscard]] bool isSequential() const override { return true; }
    // Promises a full device buffer even when the queue is empty, since `readData` makes up what
    // is missing with silence.
    [[nodiscard]] qint64 bytesAvailable() const override { return kDeviceBuffer; }

    SampleQueue queue{kCushion, kLongestQueue};

private:
    qint64 readData(char *data, qint64 size) override {
        // Only whole samples are given: a request for 5 bytes yields 4.
        SampleBuffer samples(std::size_t(size / kSampleSize));
        queue.pop(samples);
        const auto bytes = std::as_bytes(std::span(samples));
        std::ranges::copy(bytes, reinterpret_cast<std::byte *>(data));
        return std::ssize(bytes);
    }
    qint64 writeData(const char *, qint64) override { return -1; }
};

// Both devices belong to the application as well, since a player may be a static object and outlive it.
class Speaker final : public AudioOutput {
public:
    explicit Speaker(const QAudioDevice &device)
        : _sink(new QAudioSink(device, monoAt(kPlaybackRate), QCoreApplication::instance())), _feed(new Feed(_sink)) {
        // Has to precede `start`, after which the sink ignores a new size.
        _sink->setBufferSize(kDeviceBuffer);
        _sink->start(_feed);
    }
    ~Speaker() override { delete _sink; }
    Speaker(const Speaker &) = delete;
    Speaker &operator=(const Speaker &) = delete;

    [[nodiscard]] bool isOpen() const { return _sink->error() != QAudio::OpenError; }
    void play(SampleSpan samples) override { _feed->queue.push(samples); }

private:
    // Becomes null if the application deletes the sink first, so the destructor does not delete it
    // twice. The feed is the sink's child and goes with it.
    QPointer<QAudioSink> _sink;
    Feed *_feed;
};

class Capture final : public AudioInput {
public:
    explicit Capture(const QAudioDevice &device)
        : _source(new QAudioSource(device, monoAt(kVoiceRate), QCoreApplication::instance())),
          _stream(_source->start()) {}
    ~Capture() override { delete _source; }
    Capture(const Capture &) = delete;
    Capture &operator=(const Capture &) = delete;

    [[nodiscard]] bool isOpen() const { return _stream && _source->error() != QAudio::OpenError; }

    [[nodiscard]] SampleBuffer take() override {
        // Takes at most half a second per call. A failed read returns -1, which is raised to 0
        // below and gives an empty buffer.
        SampleBuffer samples(kVoiceRate / 2);
        const auto size =
            _stream ? _stream->read(reinterpret_cast<char *>(samples.data()), std::ssize(samples) * kSampleSize) : 0;
        samples.resize(std::size_t(std::max<qint64>(size, 0) / kSampleSize));
        return samples;
    }

private:
    // Must stay declared before `_stream`, whose initializer calls `start` on it.
    QPointer<QAudioSource> _source;
    QPointer<QIODevice> _stream;
};

template <class Opened>
std::unique_ptr<Opened> tryToOpen(const QAudioDevice &device) {
    auto opened = device.isNull() ? nullptr : std::make_unique<Opened>(device);
    return opened && opened->isOpen() ? std::move(opened) : nullptr;
}

} // namespace

std::unique_ptr<AudioOutput> SystemDevices::openSpeaker() {
    return tryToOpen<Speaker>(QMediaDevices::defaultAudioOutput());
}

std::unique_ptr<AudioInput> SystemDevices::openMicrophone() {
    return tryToOpen<Capture>(QMediaDevices::defaultAudioInput());
}
