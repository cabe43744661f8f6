// What the audio module offers. No call blocks and nothing calls back: the network runs on the module's own threads,
// and the app asks how far it has come. Destroying an object ends its connection without waiting for it.
#pragma once

#include "platform/media/AudioDevices.h"

#include <QByteArray>
#include <QUrl>

#include <chrono>
#include <optional>

enum class StreamState {
    Opening,
    Running,
    Complete,
    Broken,      // it ran, and then the connection failed
    Unavailable, // it never ran
};

// A live stream by its room on the media server and its name there.
struct StreamAddress {
    QUrl room;
    QString name;
};

class LiveReceiver {
public:
    virtual ~LiveReceiver() = default;
    [[nodiscard]] virtual StreamState state() const = 0;
    // What has arrived since the last call, at `kPlaybackRate`.
    [[nodiscard]] virtual SampleBuffer take() = 0;
};

struct Microphone {
    int gain = 50; // 0 to 100; 50 leaves the level as it is
    bool echoCancelling = true;
};

// Publishes a voice as Speex, one frame to a packet.
class LiveSender {
public:
    virtual ~LiveSender() = default;
    [[nodiscard]] virtual StreamState state() const = 0;
    // The voice, at `kVoiceRate`.
    virtual void send(SampleSpan voice) = 0;
    // What the speaker is playing, at `kPlaybackRate`, so that its echo can be taken out of the voice.
    virtual void expectEcho(SampleSpan played) = 0;
};

// A recorded clip, fetched once from front to back and kept in memory, so that seeking asks nothing of the server.
class ClipDownload {
public:
    struct Progress {
        StreamState state = StreamState::Opening;
        std::optional<std::chrono::milliseconds> duration; // as the clip's metadata gives it
        std::chrono::milliseconds received{};
    };

    virtual ~ClipDownload() = default;
    [[nodiscard]] virtual Progress progress() const = 0;
    virtual void seek(std::chrono::milliseconds position) = 0;
    // The next `count` samples at `kPlaybackRate`, or as many of them as have arrived.
    [[nodiscard]] virtual SampleBuffer read(std::size_t count) = 0;
};

class AudioEngine : public AudioDevices {
public:
    [[nodiscard]] virtual std::unique_ptr<LiveReceiver> receive(const StreamAddress &stream) = 0;
    // With the publish type "append", so that a recording of the room keeps the voice.
    [[nodiscard]] virtual std::unique_ptr<LiveSender> publish(const StreamAddress &stream, Microphone microphone) = 0;
    // The same through FFmpeg's client, which can only publish "live". The app never uses it: it is kept so that the
    // benchmarks can hold the two clients side by side.
    [[nodiscard]] virtual std::unique_ptr<LiveSender> publishThroughFfmpeg(const StreamAddress &stream,
                                                                           Microphone microphone) = 0;
    [[nodiscard]] virtual std::unique_ptr<ClipDownload> download(const QUrl &clip) = 0;
    // A voice at `kVoiceRate` as an FLV file with its duration in the metadata; empty on failure.
    [[nodiscard]] virtual QByteArray encodeClip(SampleSpan voice) = 0;
};
