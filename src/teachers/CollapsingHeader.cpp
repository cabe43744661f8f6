#include "teachers/CollapsingHeader.h"

#include "platform/display/Stage.h"

#include <algorithm>

namespace {

constexpr auto kSlide = 300ms;

} // namespace

CollapsingHeader::CollapsingHeader(CollapsingOptions options) : _options(std::move(options)) {
    stage().on(PointerEvent::Release, this, [this] {
        _holding = false;
        stopWaitingForMove();
    });
}

void CollapsingHeader::watch(Scroll &list) {
    list.on(PointerEvent::Press, this, &CollapsingHeader::descDownClick, {.capture = true});
}

void CollapsingHeader::descDownClick(const PointerEvent &press) {
    if (_holding) // the press that `enableScroll` hands over
        return;
    _pressY = press.position.y();
    stage().on(PointerEvent::Move, this, &CollapsingHeader::stageMoveClick,
               {.capture = true, .priority = Scroll::kDragPriority + 1});
}

void CollapsingHeader::stageMoveClick(const PointerEvent &move) {
    stopWaitingForMove();
    const bool upwards = move.position.y() <= _pressY;
    if (upwards == _collapsed)
        return;
    holdList();
    hideTabs(upwards);
}

void CollapsingHeader::stopWaitingForMove() {
    stage().off(PointerEvent::Move, this);
}

void CollapsingHeader::holdList() {
    _holding = true;
    auto &list = _options.shownList();
    list.cancelGesture();
    list.setVerticalScrollPosition(std::max(0.0, list.verticalScrollPosition())); // it may have been bouncing back
}

void CollapsingHeader::hideTabs(bool hide) {
    if (std::exchange(_collapsed, hide) == hide)
        return;
    // The lists have their greater height throughout the slide, so that no gap opens beneath them.
    _options.resizeLists(_options.headerHeight);
    setTouchable(!_options.blocksInput);
    Tween::to(this, kSlide)
        .y(hide ? -_options.headerHeight : 0)
        .onProgress(this, [this] { _options.shownList().dispatch(Scroll::EFFECT_SCROLL); })
        .then(this, &CollapsingHeader::enableScroll);
}

void CollapsingHeader::enableScroll() {
    setTouchable(true);
    if (!_collapsed)
        _options.resizeLists(0);
    auto &list = _options.shownList();
    list.dispatch(Scroll::EFFECT_SCROLL);
    if (_holding && list.clipMask())
        list.clipMask()->simulatePress();
    _holding = false;
}
