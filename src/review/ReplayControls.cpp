/*
 * Mirrors the state of a `Playback` and passes clicks straight to it; nothing here keeps a play
 * state of its own. Each CHANGE leads to `refresh`, which redraws everything from the getters.
 * During a drag the knob follows the finger instead: `hold` stops the ticks that would move it
 * back, and the release turns the knob's place into a second for `seek`.
 */
#include "review/ReplayControls.h"

#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "core/base/StyleConfig.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "review/Playback.h"

using namespace StyleConfig;

namespace {

constexpr qreal kTop = ReplayControls::kTop;
constexpr qreal kHeight = 50;
constexpr QRectF kButton{372, kTop, 80, kHeight};
constexpr QRectF kLargeButton{870, 450, 180, 180};
constexpr QRectF kElapsed{452, kTop, 100, kHeight};
constexpr QRectF kTotal{1448, kTop, 100, kHeight};
// Spans x from 592 to 1408, and its 6 pixels lie in the middle of the strip's 50.
constexpr QRectF kBar{592, kTop + kHeight / 2 - 3, 816, 6};
// Centred on the origin, so the knob's x is its centre and can be set to the end of the played
// part as it is.
constexpr QRectF kKnob{-36, -36, 72, 72};

} // namespace

ReplayControls::ReplayControls(Ref<Playback> playback) : _playback(std::move(playback)) {
    _play = addButton("play", "/res/global/bt_play.png", kButton, &Playback::play);
    _pause = addButton("pause", "/res/global/bt_pause.png", kButton, &Playback::pause);
    _largePlay = addButton("largePlay", "/res/global/bt_play(me)_n.png", kLargeButton, &Playback::play);
    _elapsed = addTime("elapsed", kElapsed, Align::Right);
    _total = addTime("total", kTotal, Align::Left);
    addSeekBar();
    _playback->on(Playback::CHANGE, this, &ReplayControls::refresh);
    // No CHANGE may come for a while, so the first state is fetched by hand.
    refresh();
}

Ref<Node> ReplayControls::addButton(const QString &name, const QString &picture, const QRectF &area,
                                    void (Playback::*action)()) {
    auto button = add();
    button->setName(name);
    button->graphics().hitRect(area);
    button->addChild(BaseBitMap::icon(picture))->centreIn(area);
    button->on(PointerEvent::Click, _playback.get(), action);
    return button;
}

Ref<BaseText> ReplayControls::addTime(const QString &name, const QRectF &area, Align align) {
    auto label = add<BaseText>(Comm::secToMinAndSecStr(0), area.width(), F5, C3, align);
    label->setName(name);
    label->centreIn(area);
    return label;
}

void ReplayControls::addSeekBar() {
    _bar = add();
    _knob = addAt({kBar.left(), kBar.center().y()});
    _knob->setName("knob");
    _knob->graphics().hitRect(kKnob);
    _knob->addChild(BaseBitMap::icon("/res/global/bt_round.png"))->centreIn(kKnob);
    _knob->on(PointerEvent::Press, this, &ReplayControls::grabKnob);
}

void ReplayControls::refresh() {
    _pause->setVisible(_playback->isPlaying());
    _play->setVisible(!_playback->isPlaying());
    _largePlay->setVisible(!_playback->isPlaying());
    // Before the timeline is built there is no length to seek in, and `seek` would do nothing.
    _knob->setTouchable(_playback->isReady());
    _total->setText(Comm::secToMinAndSecStr(_playback->totalTime()));
    // Being ready means a total above 0, which guards the division.
    showProgress(_playback->isReady() ? qreal(_playback->elapsed()) / _playback->totalTime() : 0, _playback->elapsed());
}

void ReplayControls::showProgress(qreal share, int second) {
    // At 30 of 120 seconds the share is 0.25, so the played part is 204 wide and the knob stands
    // at 796.
    const QRectF played(kBar.topLeft(), QSizeF(share * kBar.width(), kBar.height()));
    _bar->graphics().clear().fillRect(kBar, C7).fillRect(played, C1);
    _knob->setX(played.right());
    _elapsed->setText(Comm::secToMinAndSecStr(second));
}

void ReplayControls::grabKnob() {
    _playback->hold();
    // Pressing at 800 with the knob at 796 gives a grip of 4. Without it the knob would jump to
    // the finger at the first move.
    _grip = pointer().x() - _knob->x();
    // Listened for on the stage, because the finger soon leaves the knob's own area.
    stage().on(PointerEvent::Move, this, &ReplayControls::dragKnob);
    stage().once(PointerEvent::Release, this, &ReplayControls::dropKnob);
}

void ReplayControls::dragKnob() {
    // Fingers beyond either end of the bar leave the knob at that end.
    const qreal share = std::clamp((pointer().x() - _grip - kBar.left()) / kBar.width(), 0.0, 1.0);
    showProgress(share, secondAt(share));
}

void ReplayControls::dropKnob() {
    stage().off(PointerEvent::Move, this);
    // Read from the knob, which is already clamped and free of the grip, and not from the pointer.
    _playback->seek(secondAt((_knob->x() - kBar.left()) / kBar.width()));
}

// A knob that was not moved stays on its second, whatever the rounding.
int ReplayControls::secondAt(qreal share) const {
    // The way through pixels and back can turn second 42 into 41.9999999, which int() would cut to
    // 41. The addition is far too small to lift a true fraction to the next second.
    return int(share * _playback->totalTime() + 1e-6);
}
