/*
 * Measures the clips one after another, has the timeline built from their lengths, and then lets a
 * one-second tick fire the actions due at `_playPostion`. The clock runs only while playing and
 * not held, and the sound can start it too, through `runClock`. Seeking wipes the board and
 * replays the actions up to the chosen second, since strokes cannot be taken back one by one.
 */
#include "review/Playback.h"

#include "classroom/WhiteBoardDrawManager.h"
#include "review/ReplayRules.h"

using Type = LessonAction::Type;

Playback::Playback(Ref<Whiteboard> board)
    : _board(std::move(board)), _sound({this, &Playback::runClock}), _tick(1s, {this, &Playback::tick}) {}

void Playback::reset() {
    rewind(0);
    _sound.release();
    _actions.clear();
    _totalTime = 0;
    _playing = false;
    dispatch(CHANGE);
}

void Playback::start(LessonActions actions) {
    reset();
    _actions = std::move(actions);
    scanFrom(0);
}

void Playback::scanFrom(size_t actionIndex) {
    // Only clips have a length to ask for. Each answer continues the scan behind its clip, so the
    // timeline is built after the last one.
    while (actionIndex < _actions.size() && _actions[actionIndex].type != Type::Clip)
        ++actionIndex;
    if (actionIndex == _actions.size()) {
        _totalTime = ReplayRules::buildTimeline(_actions);
        dispatch(READY);
        return play();
    }
    const auto takeLength = [this, actionIndex](int seconds) {
        _actions[actionIndex].onLineTime = seconds;
        scanFrom(actionIndex + 1);
    };
    _sound.measure(_actions[actionIndex].clipAddress(), {this, takeLength});
}

void Playback::play() {
    if (!isReady())
        return;
    // After the end the position is at or past the total, so playing starts over from an empty
    // board.
    if (_playPostion >= _totalTime)
        rewind(0);
    _playing = true;
    _sound.resume();
    runClock();
    dispatch(CHANGE);
}

void Playback::pause() {
    _playing = false;
    _tick.stop();
    _sound.pause();
    dispatch(CHANGE);
}

void Playback::hold() {
    // `_playing` is left as it was and no CHANGE is sent; the flag keeps a sound that gets ready
    // meanwhile from starting the clock.
    _isHeld = true;
    _tick.stop();
    _sound.pause();
}

void Playback::seek(int second) {
    if (!isReady())
        return;
    _sound.restartRetries();
    rewind(second);
    bool awaitsSound = false;
    for (const auto &[action, offset] : ReplayRules::cuesUpTo(_actions, second)) {
        playAction(*action, offset.value_or(0));
        awaitsSound = awaitsSound || offset;
    }
    // The cues of `second` have just been played, so the next tick takes the one after. With a
    // total of 60, seeking to 10 continues at 11, and seeking to 59 ends at once.
    if (++_playPostion >= _totalTime) {
        _sound.endRetries();
        return end();
    }
    _playing = true;
    // With a clip under way the clock waits for the sound to call `runClock`, or the strokes would
    // run ahead of the voice.
    if (!awaitsSound)
        runClock();
    dispatch(CHANGE);
}

void Playback::runClock() {
    if (_playing && !_isHeld)
        _tick.start();
}

void Playback::tick() {
    for (const auto &action : _actions) {
        if (action.timeLineTime == _playPostion)
            playAction(action);
    }
    // Checked after the actions, so those due exactly at the total still fire: with a total of 3,
    // ticks play 0, 1 and 2, and a fourth plays 3 and ends.
    if (_playPostion >= _totalTime)
        return end();
    _elapsed = _playPostion++;
    dispatch(CHANGE);
}

void Playback::playAction(const LessonAction &action, int offset) {
    if (action.type == Type::Clip)
        _sound.playAudio(action.clipAddress(), offset);
    else if (action.type == Type::Stroke)
        WhiteBoardDrawManager::replayDraw(action.command, *_board);
}

// To an empty board and silence, with the clock stopped.
void Playback::rewind(int second) {
    _tick.stop();
    _sound.stop();
    WhiteBoardDrawManager::clear(*_board);
    _elapsed = _playPostion = second;
    _isHeld = false;
}

void Playback::end() {
    _elapsed = _totalTime;
    _sound.stop();
    pause();
    dispatch(END);
}
