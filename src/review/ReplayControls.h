// The controls that lie over a replay's board: play and pause, the times and the seek bar at the bottom, and the large
// play button in the middle.
#pragma once

#include "widgets/BaseText.h"

class Playback;

class ReplayControls final : public Node {
public:
    static constexpr qreal kTop = 1005; // of the strip

    explicit ReplayControls(Ref<Playback> playback);

private:
    Ref<Node> addButton(const QString &name, const QString &picture, const QRectF &area, void (Playback::*action)());
    Ref<BaseText> addTime(const QString &name, const QRectF &area, Align align);
    void addSeekBar();
    void refresh();
    void showProgress(qreal share, int second);

    void grabKnob();
    void dragKnob();
    void dropKnob();
    [[nodiscard]] int secondAt(qreal share) const;

    Ref<Playback> _playback;
    Ref<Node> _play;
    Ref<Node> _largePlay;
    Ref<Node> _pause;
    Ref<BaseText> _elapsed;
    Ref<BaseText> _total;
    Ref<Node> _bar;
    Ref<Node> _knob;
    qreal _grip = 0; // the dragging finger's distance from the knob's centre
};
