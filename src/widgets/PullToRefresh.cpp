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

void PullToRefresh::onPress() {
    finish();
    _armed = false;
    stage().once(PointerEvent::Release, this, &PullToRefresh::onRelease);
}

void PullToRefresh::onScroll() {
    _icon->setVisible(pull() > 0);
    if (pull() <= 0)
        return;
    setClipRect({0, 0, _scroll->width(), _scroll->height()});
    _icon->setY(pull() - (_options.threshold + RefIcon::kSize.height()) / 2);
    if (pull() >= _options.threshold)
        _icon->needRefStatus();
    else
        _icon->cancelRefStatus();
    // A long list lets go of a finger that pulls too far, and refreshes once it is back at its top.
    if (_scroll->_fastRun && _scroll->_down && pull() > std::max(kLongestPull, _options.threshold)) {
        _armed = true;
        _scroll->cancelGesture();
        _scroll->resetTween(0);
    }
}

void PullToRefresh::onRelease() {
    if (pull() < _options.threshold)
        return;
    if (_scroll->_fastRun)
        _armed = true; // it glides back to its top first
    else
        begin();
}

void PullToRefresh::onRest() {
    if (std::exchange(_armed, false))
        begin();
}

void PullToRefresh::begin() {
    _armed = false;
    _scroll->cancelGesture();
    _scroll->setTouchable(!_options.locksInput);
    _strip = _scroll->viewPort()->addChild(Comm::scaleToSmallSize(make<ListRefLoadingArea>()));
    _strip->setName("refSp");
    _strip->graphics().hitRect({0, 0, _scroll->width(), _options.stripRoom});
    _strip->centreX(_scroll->width());
    moveBody(_options.stripRoom);
    _scroll->setVerticalScrollPosition(0);
    _scroll->dispatch(Scroll::EFFECT_SCROLL);
    dispatch(REFRESH);
}

void PullToRefresh::finish() {
    if (!_strip)
        return;
    _scroll->setTouchable(true);
    std::exchange(_strip, nullptr)->removeFromParent();
    moveBody(0);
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
