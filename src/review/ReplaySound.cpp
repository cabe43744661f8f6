/*
 * Uses one clip player for two jobs, measuring a clip and playing it from a given second. The
 * player's notices drive both: while `_onMeasured` is set they end a measuring, otherwise a set
 * `_offset` means that a seek is still under way. Two one-shot timers bound the waiting, one for a
 * length that does not come and one for the pause before a seek is repeated.
 */
#include "review/ReplaySound.h"

using enum ClipPlayer::Notice;

namespace {

constexpr auto kGiveUpTime = 3s;
constexpr auto kRetryPause = 200ms;
constexpr int kMostRetries = 10;
// Above `kMostRetries`, so that the next failed seek is given up after its pause instead of
// repeated.
constexpr int kNoMoreRetries = 30;
constexpr Duration kLongestClip = 24h;

} // namespace

ReplaySound::ReplaySound(Callback<> onSettled)
    : _onSettled(std::move(onSettled)), _player({this, &ReplaySound::onNotice}),
      _giveUp(kGiveUpTime, {this, &ReplaySound::endMeasuring}, Timer::Mode::Once),
      _seekRetry(kRetryPause, {this, &ReplaySound::retrySeek}, Timer::Mode::Once) {}

void ReplaySound::measure(const QString &address, Callback<int> done) {
    _onMeasured = std::move(done);
    open(address);
    _player.pause();
}

void ReplaySound::endMeasuring() {
    if (!_onMeasured.isSet())
        return;
    // The callback is taken out before it is called, so it may start the next measuring, and a
    // late timer finds nothing to end. The length is read before `release` closes the clip.
    const auto done = std::exchange(_onMeasured, {});
    const auto length = _player.duration();
    _giveUp.stop();
    if (!length)
        release();
    // Part seconds are dropped: 12.9 s gives 12.
    done(int(std::clamp(length.value_or(0ms), 0ms, kLongestClip) / 1s));
}

// The player is silent while it seeks, so nothing of the wrong place is heard.
void ReplaySound::playAudio(const QString &address, int offset) {
    stop();
    // A clip that is still open is not loaded again; the seek alone moves it.
    if (address != _currenturl)
        open(address);
    _offset = std::chrono::seconds(offset);
    _isCued = true;
    _player.seek(*_offset);
    _player.resume();
}

void ReplaySound::pause() {
    _player.pause();
}

void ReplaySound::resume() {
    if (_isCued)
        _player.resume();
}

void ReplaySound::stop() {
    _player.pause();
    _seekRetry.stop();
    _offset.reset();
    _isCued = false;
}

void ReplaySound::restartRetries() {
    _seekCount = 0;
}

void ReplaySound::endRetries() {
    _seekRetry.stop();
    _seekCount = kNoMoreRetries;
}

void ReplaySound::release() {
    stop();
    _player.close();
    _currenturl.clear();
    _giveUp.stop();
    _onMeasured = {};
}

void ReplaySound::open(const QString &address) {
    _currenturl = address;
    _player.open(address);
}

void ReplaySound::onNotice(ClipPlayer::Notice notice) {
    // A clip that has begun to come has 3 s to tell its length. Its buffer may fill before it does, and that gives it
    // 3 s more rather than a wait without end.
    if (notice == Started || (notice == BufferFull && _onMeasured.isSet()))
        _giveUp.restart();
    else
        _giveUp.stop();
    // With the address forgotten, a later `playAudio` opens the clip afresh.
    if (notice == NotFound)
        _currenturl.clear();

    if (_onMeasured.isSet()) {
        if (notice == Metadata || notice == NotFound)
            endMeasuring();
    } else if (_offset) {
        if (notice == SeekDone || notice == NotFound)
            settle();
        else if (notice == SeekFailed || notice == SeekInvalidTime)
            _seekRetry.start();
    }
}

// `_offset` has a value here, since the timer is stopped wherever it is reset. The count runs on
// from clip to clip until `restartRetries`.
void ReplaySound::retrySeek() {
    if (_seekCount++ < kMostRetries)
        _player.seek(*_offset);
    else
        settle();
}

// The state is cleared first, so that the callback may ask for the next clip.
void ReplaySound::settle() {
    _seekRetry.stop();
    _offset.reset();
    _onSettled();
}
