#include "widgets/PullToRefresh.h"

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
}

void PullToRefresh::onPress() {
    finish();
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
    if (_scroll->_fastRun && _scroll->_down && pull() > std::max(kLongestPull, _options.threshold))
        begin();
}

void PullToRefresh::onRelease() {
    if (pull() >= _options.threshold)
        begin();
}

void PullToRefresh::begin() {
    _scroll->cancelGesture();
    _scroll->setTouchable(!_options.locksInput);
    _strip = _scroll->viewPort()->add<ListRefLoadingArea>();
    _strip->setName("refSp");
    _strip->graphics().hitRect({0, 0, _scroll->width(), _options.stripRoom});
    // The strip fills part of the gap that the pull has opened, so the rows do not jump.
    _scroll->setVerticalScrollPosition(_scroll->verticalScrollPosition() + _options.stripRoom);
    moveBody(_options.stripRoom);
    _scroll->resetTween();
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
