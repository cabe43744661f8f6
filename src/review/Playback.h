// Plays one recorded explanation: reads the lengths of its clips, builds the timeline, and then keeps the voice and the
// strokes on the board in step, second by second.
#pragma once

#include "platform/events/EventDispatcher.h"
#include "review/LessonAction.h"
#include "review/ReplaySound.h"

class Whiteboard;

class Playback final : public EventDispatcher {
public:
    static constexpr auto READY = "ready";   // the timeline is built, and about to play
    static constexpr auto CHANGE = "change"; // of anything that the getters tell
    static constexpr auto END = "end";

    explicit Playback(Ref<Whiteboard> board);

    // Stops, and wipes the strokes.
    void reset();
    void start(LessonActions actions);

    // Until the timeline is built these do nothing. After its end, `play` begins again.
    void play();
    void pause();
    // Stands still for a finger on the seek bar, until `seek`, which always plays on.
    void hold();
    void seek(int second);

    [[nodiscard]] bool isReady() const { return _totalTime > 0; }
    [[nodiscard]] bool isPlaying() const { return _playing; }
    [[nodiscard]] int elapsed() const { return _elapsed; }
    [[nodiscard]] int totalTime() const { return _totalTime; }

private:
    void scanFrom(size_t actionIndex);
    void tick();
    void runClock();
    void playAction(const LessonAction &action, int offset = 0);
    void rewind(int second);
    void end();

    Ref<Whiteboard> _board;
    ReplaySound _sound;
    Timer _tick;
    LessonActions _actions;
    int _totalTime = 0;
    int _elapsed = 0;     // the second that was played last
    int _playPostion = 0; // the one that the next tick plays
    bool _playing = false;
    bool _isHeld = false;
};
