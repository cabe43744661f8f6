#include "widgets/PullToRefresh.h"

#include "core/base/CommDisplay.h"
#include "platform/display/Stage.h"

namespace {

// A list with long flings lets go of the finger here.
constexpr qreal kLongestPull = 3 * RefIcon::kSize.height();

} // namespace

PullToRefresh::PullToRefresh(Ref<Scroll> scroll, Ref<Node> body, const RefreshOptions &options)
    : _scroll(std::move(scroll)), _body(std::move(body)), _options(options), _icon(add<RefIcon>()) {
    setTouchable(false);
    _icon->setVisible(false);
    _icon->centreX(_scroll->width());
    _scroll->on(Scroll::EFFECT_START, this, &PullToRefresh::onPress);
    _scroll->on(Scroll::EFFECT_SCROLL, this, &PullToRefresh::onScroll);
    _scroll->on(Scroll::EFFECT_END, this, &PullToRefresh::onRest);
}

// The strip of the last refresh goes at the next press, and a long list hears that it rests without it.
void PullToRefresh::onPress() {
    if (_options.topsAtPress && _scroll->verticalScrollPosition() < 0) {
        _scroll->setVerticalScrollPosition(0);
        if (!_strip)
            moveBody(_body->y());
    }
    finish(true);
    _armed = false;
    _letGo = false;
    _beginAtRest = false;
    stage().once(PointerEvent::Release, this, &PullToRefresh::onRelease);
}

// The pull arms and disarms at every step, so a list that springs back from too long a pull ends unarmed.
void PullToRefresh::onScroll() {
    _armed = !_letGo && pull() >= _options.threshold;
    _icon->setVisible(pull() > 0);
    if (pull() <= 0)
        return;
    setClipRect({0, 0, _scroll->width(), _scroll->height()});
    _icon->setY(pull() - (_options.threshold + RefIcon::kSize.height()) / 2 - _options.iconLift);
    if (_armed)
        _icon->needRefStatus();
    else
        _icon->cancelRefStatus();
    // A long list lets go of a finger that pulls too far.
    if (_scroll->_fastRun && _scroll->_down && pull() > std::max(kLongestPull, _options.threshold)) {
        _armed = false;
        _letGo = true;
        _icon->cancelRefStatus();
        _scroll->cancelGesture();
        _scroll->resetTween(0);
    }
}

void PullToRefresh::onRelease() {
    if (!_armed)
        return;
    if (_scroll->_fastRun && !_options.startsAtRelease)
        _beginAtRest = true; // it glides back to its top first
    else
        begin();
}

void PullToRefresh::onRest() {
    if (std::exchange(_beginAtRest, false))
        begin();
}

void PullToRefresh::begin() {
    _armed = false;
    _beginAtRest = false;
    _scroll->cancelGesture();
    _scroll->setTouchable(!_options.locksInput);
    _strip = _scroll->viewPort()->addChild(Comm::scaleToSmallSize(make<ListRefLoadingArea>()));
    _strip->setName("refSp");
    _strip->setY((_options.stripRoom - ListRefLoadingArea::kHeight) / 2);
    _strip->graphics().hitRect({0, -_strip->y(), _scroll->width(), _options.stripRoom});
    _strip->centreX(_scroll->width());
    moveBody(_options.stripRoom);
    _scroll->setVerticalScrollPosition(0);
    _scroll->dispatch(Scroll::EFFECT_SCROLL);
    dispatch(REFRESH);
}

void PullToRefresh::finish(bool pressed) {
    if (!_strip)
        return;
    _scroll->setTouchable(true);
    std::exchange(_strip, nullptr)->removeFromParent();
    moveBody(0);
    // A long list is told that it stands still again, as after a glide.
    if (pressed && _scroll->_fastRun)
        _scroll->dispatch(Scroll::EFFECT_END);
}

void PullToRefresh::fail() {
    if (!_strip)
        return;
    _scroll->setTouchable(true);
    _strip->setError();
}

void PullToRefresh::moveBody(qreal y) {
    _body->setY(y);
    _scroll->update();
    _scroll->dispatch(Scroll::EFFECT_SCROLL);
}
