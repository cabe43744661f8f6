// Plays one recorded clip at a time, an FLV file over HTTP, while it downloads. Its position follows the app's `Clock`,
// with or without a speaker, so it keeps step with whatever else runs on timers.
//
// Opening a clip gives `Started`, `Metadata` (if the clip states its duration) and `BufferFull`, and then the sound;
// or `NotFound`. Notices come in later turns of the loop, and never for a clip that has been closed.
#pragma once

#include "platform/events/Async.h"
#include "platform/events/Timer.h"
#include "platform/media/Audio.h"
#include "platform/media/Poll.h"

class ClipPlayer : public Owner {
public:
    enum class Notice { Started, Metadata, BufferFull, SeekDone, SeekFailed, SeekInvalidTime, NotFound, Ended };

    explicit ClipPlayer(Callback<Notice> onNotice);

    // Closes the clip it holds and plays this one from its beginning.
    void open(const QString &address);
    void close();
    void pause();
    void resume();
    // A place that has not arrived yet is waited for, in silence. A paused clip stays paused; an ended one plays again.
    void seek(Duration position);
    // Holds for later clips too.
    void setMuted(bool muted);

    [[nodiscard]] std::optional<Duration> duration() const { return _progress.duration; }
    [[nodiscard]] Duration position() const { return _position; }
    [[nodiscard]] bool isPlaying() const { return _playing.isRunning(); }

private:
    void followDownload();
    void settleSeek();
    void startOrStop();
    void playDue();
    void notify(Notice notice);

    struct Downloading {
        explicit Downloading(Callback<> look) : poll(std::move(look)) {}
        Poll poll;
        PendingWork pending;
    };

    Callback<Notice> _onNotice;
    Owner _notices; // owns those on their way, so that closing can call them off
    std::unique_ptr<ClipDownload> _clip;
    std::optional<Downloading> _downloading;
    ClipDownload::Progress _progress;
    std::optional<Duration> _seekTarget;
    Duration _position{};
    Duration _playedAt{};
    bool _buffered = false;
    bool _paused = false;
    bool _ended = false;
    bool _muted = false;
    Audio::Channel _channel;
    Timer _playing;
};
