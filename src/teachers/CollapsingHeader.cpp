/*
 * Folds and unfolds the panel by sliding its `y`, driven by the first move of a press on a watched
 * list. `descDownClick` notes where the press began, and `stageMoveClick` either leaves the drag
 * to the list or holds the list and calls `hideTabs`. The tween ends in `slideEnded`, which
 * settles the sizes and, through `enableScroll`, gives a finger that is still down back to the
 * list. `_collapsed` changes as the slide begins, not when it ends.
 */
#include "teachers/CollapsingHeader.h"

#include "platform/display/Stage.h"

#include <algorithm>

namespace {

constexpr auto kSlide = 300ms;

} // namespace

CollapsingHeader::CollapsingHeader(CollapsingOptions options) : _options(std::move(options)) {
    stage().on(PointerEvent::Release, this, &CollapsingHeader::endPress);
    stage().on(PointerEvent::Out, this, &CollapsingHeader::onPointerOut);
}

void CollapsingHeader::watch(Scroll &list) {
    list.on(PointerEvent::Press, this, &CollapsingHeader::descDownClick, {.capture = true});
}

void CollapsingHeader::descDownClick(const PointerEvent &press) {
    if (_holding) // the press that `enableScroll` hands over
        return;
    _pressY = press.position.y();
    // The priority lies above that of the list's own drag, so the list can be held before it
    // scrolls by this move.
    stage().on(PointerEvent::Move, this, &CollapsingHeader::stageMoveClick,
               {.capture = true, .priority = Scroll::kDragPriority + 1});
}

void CollapsingHeader::stageMoveClick(const PointerEvent &move) {
    stopWaitingForMove();
    const bool upwards = move.position.y() <= _pressY;
    // A press at 500 that moves to 490 is upwards, and so is a purely sideways one; if the header
    // is folded already, the list keeps the drag.
    if (upwards == _collapsed)
        return;
    holdList();
    hideTabs(upwards);
}

void CollapsingHeader::onPointerOut(const PointerEvent &out) {
    if (_options.page && !_options.page->contains(stage().targetAt(out.position)))
        endPress();
}

void CollapsingHeader::endPress() {
    _holding = false;
    stopWaitingForMove();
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

// Folding, the header goes at once and the lessons' lists take their full height; the introduction follows at the
// end. Unfolding, every list has its first height at once, and the header comes back at the end.
void CollapsingHeader::hideTabs(bool hide) {
    if (std::exchange(_collapsed, hide) == hide)
        return;
    if (hide) {
        if (_header)
            _header->setVisible(false);
        _options.resizeLists(true, false);
    } else {
        _options.resizeLists(false, false);
    }
    setTouchable(!_options.blocksInput);
    Tween::to(this, kSlide)
        .y(hide ? -_options.headerHeight : 0)
        .onProgress(this, [this] { _options.shownList().dispatch(Scroll::EFFECT_SCROLL); })
        .then(this, [this, hide] { slideEnded(hide); });
}

void CollapsingHeader::slideEnded(bool hidden) {
    setTouchable(true);
    if (hidden)
        _options.resizeLists(true, true);
    enableScroll();
    if (!hidden && _header)
        _header->setVisible(true);
}

void CollapsingHeader::enableScroll() {
    auto &list = _options.shownList();
    list.dispatch(Scroll::EFFECT_SCROLL);
    // `_holding` must still be true here, or `descDownClick` would take the simulated press for a
    // new one. A release during the slide has cleared it, and then no press is handed over.
    if (_holding && list.clipMask())
        list.clipMask()->simulatePress();
    _holding = false;
}
