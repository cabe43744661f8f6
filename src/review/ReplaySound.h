// The teacher's voice in a replay: measures clips in silence, and plays one from any second, trying a failed seek
// again for a while.
#pragma once

#include "platform/media/ClipPlayer.h"

class ReplaySound final : public Owner {
public:
    // `onSettled` hears that the clip last asked for has reached its second, or never will.
    explicit ReplaySound(Callback<> onSettled);

    // Gives the length in whole seconds; 0 for a clip that is missing or does not tell in time.
    void measure(const QString &address, Callback<int> done);

    void playAudio(const QString &address, int offset);
    void pause();
    // Continues the clip that `pause` interrupted, if any.
    void resume();
    // Falls silent until the next `playAudio`. The clip stays at hand.
    void stop();
    // The same, and lets go of the clip and of any measuring.
    void release();
    // A failed seek is tried again up to ten times from here on, or not at all.
    void restartRetries();
    void endRetries();

private:
    void open(const QString &address);
    void onNotice(ClipPlayer::Notice notice);
    void endMeasuring();
    void retrySeek();
    void settle();

    Callback<> _onSettled;
    Callback<int> _onMeasured;
    ClipPlayer _player;
    Timer _giveUp;
    Timer _seekRetry;
    QString _currenturl;
    std::optional<Duration> _offset; // until the clip has got there
    int _seekCount = 0;
    bool _isCued = false;
};
