/*
 * Plays a clip out of a download that is polled while it runs. Each look at the download sends
 * notices for what is new, settles a waiting seek and then decides whether the playing timer
 * should run; that timer reads as many samples as the clock says are due. Buffering, pausing, the
 * clip's end and an open seek all feed that one decision, so code that changes one of them has to
 * call `startOrStop` or stop the timer itself.
 */
#include "platform/media/ClipPlayer.h"

namespace {

constexpr auto kStep = 20ms;
constexpr auto kBufferTime = 500ms;
// After the app was suspended, the clip goes on where it was.
constexpr Duration kLongestStep = 1s;
constexpr int kSamplesPerMs = kPlaybackRate / 1000;

bool isWebAddress(const QUrl &url) {
    return url.scheme() == "http" || url.scheme() == "https";
}

} // namespace

ClipPlayer::ClipPlayer(Callback<Notice> onNotice)
    : _onNotice(std::move(onNotice)), _playing(kStep, {this, &ClipPlayer::playDue}) {}

void ClipPlayer::open(const QString &address) {
    close();
    const QUrl url(address);
    if (!isWebAddress(url) || !Audio::engine())
        return notify(Notice::NotFound);
    _clip = Audio::engine()->download(url);
    _downloading.emplace(Callback<>{this, &ClipPlayer::followDownload});
}

void ClipPlayer::close() {
    _notices.cancelCallbacks();
    _playing.stop();
    _channel.close();
    _downloading.reset();
    _clip.reset();
    _progress = {};
    _seekTarget.reset();
    _position = {};
    _buffered = _paused = _ended = false;
}

void ClipPlayer::pause() {
    _paused = true;
    _channel.close();
    startOrStop();
}

void ClipPlayer::resume() {
    _paused = false;
    startOrStop();
}

void ClipPlayer::seek(Duration position) {
    if (!_clip)
        return notify(Notice::SeekFailed);
    if (position < 0ms)
        return notify(Notice::SeekInvalidTime);
    _seekTarget = position;
    _channel.close();
    settleSeek();
    startOrStop();
}

void ClipPlayer::setMuted(bool muted) {
    _muted = muted;
    if (muted)
        _channel.close();
}

void ClipPlayer::followDownload() {
    const auto before = std::exchange(_progress, _clip->progress());
    if (_progress.state == StreamState::Opening)
        return;
    if (_progress.state == StreamState::Unavailable) {
        // Read before `close` clears the target. The notices follow `close`, because it calls off
        // those still waiting.
        const bool wasSeeking = _seekTarget.has_value();
        close();
        notify(Notice::NotFound);
        if (wasSeeking)
            notify(Notice::SeekFailed);
        return;
    }
    if (before.state == StreamState::Opening)
        notify(Notice::Started);
    if (_progress.duration && !before.duration)
        notify(Notice::Metadata);
    if (_progress.state != StreamState::Running)
        _downloading.reset();
    if (!_buffered && (!_downloading || _progress.received >= kBufferTime)) {
        _buffered = true;
        notify(Notice::BufferFull);
    }
    settleSeek();
    startOrStop();
}

void ClipPlayer::settleSeek() {
    if (!_seekTarget || !_buffered)
        return;
    const bool hasArrived = *_seekTarget <= _progress.received;
    // While the download runs, a target beyond what has arrived just waits. Afterwards, a clip of
    // 30 s that broke off at 8 s answers a seek to 40 s with `SeekInvalidTime` and one to 20 s
    // with `SeekFailed`. Without a known duration, a target that has not arrived is invalid.
    if (!hasArrived && _downloading)
        return;
    const auto target = *std::exchange(_seekTarget, std::nullopt);
    if (!hasArrived && target > _progress.duration.value_or(0ms))
        return notify(Notice::SeekInvalidTime);
    if (!hasArrived && _progress.state == StreamState::Broken)
        return notify(Notice::SeekFailed);
    _clip->seek(target);
    _position = target;
    _playedAt = Clock::now();
    _ended = false;
    notify(Notice::SeekDone);
}

void ClipPlayer::startOrStop() {
    if (!_buffered || _paused || _ended || _seekTarget) {
        _playing.stop();
    } else if (!_playing.isRunning()) {
        _playedAt = Clock::now();
        _playing.start();
    }
}

void ClipPlayer::playDue() {
    const auto now = Clock::now();
    // Goes by the clock and not by the number of ticks: 20 ms gives 960 samples, and a gap of 5 s
    // counts as 1 s.
    const auto step = std::min(now - std::exchange(_playedAt, now), kLongestStep);
    const auto due = std::size_t(step.count() * kSamplesPerMs);
    const auto samples = _clip->read(due);
    // Counts what was read, so the position waits when the download lags: 480 samples move it by
    // 10 ms.
    _position += Duration(samples.size() / kSamplesPerMs);
    if (!_muted)
        _channel.play(samples);
    // A short read means the end only when nothing more can arrive.
    if (samples.size() < due && !_downloading) {
        _ended = true;
        _playing.stop();
        notify(Notice::Ended);
    }
}

void ClipPlayer::notify(Notice notice) {
    post({&_notices, [onNotice = _onNotice, notice] { onNotice(notice); }});
}
