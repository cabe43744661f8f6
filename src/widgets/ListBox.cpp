/*
 * Paints a row and judges its presses. A press starts listening to the stage, the moves and scroll
 * events widen the ranges that the finger and the list have covered, and the release compares
 * those ranges with the limits before it calls `tapped`. Separately, a row with a scroll follows
 * its events to enter or leave the content. The scroll is held weakly, so the row does not keep it
 * alive.
 */
#include "widgets/ListBox.h"

#include "core/base/qorin.h"
#include "platform/display/Stage.h"

#include <algorithm>

bool mountWhileInWindow(Node &item, qreal itemHeight, Scroll &scroll, qreal windowHeight) {
    const qreal top = scroll.verticalScrollPosition();
    // Touching an edge counts as inside. With the scroll at 500, a window of 800 and an item
    // height of 100, an item is in from y 400 to y 1300.
    const bool inWindow = item.y() + itemHeight >= top && item.y() <= top + windowHeight;
    if (!inWindow)
        item.removeFromParent();
    else if (!item.parent() && scroll.viewPort())
        scroll.viewPort()->addChild(item.ref());
    return inWindow;
}

void ListBox::Range::widen(qreal value) {
    min = std::min(min, value);
    max = std::max(max, value);
}

bool ListBox::Range::isWithin(qreal distance, qreal of) const {
    return std::abs(min - of) < distance && std::abs(max - of) < distance;
}

ListBox::ListBox(qreal w, qreal h, const Ref<Scroll> &parentNode, const ListBoxOptions &options)
    : _mw(w), _mh(h), _parentNodeScroll(parentNode), _options(options),
      _windowHeight(parentNode ? parentNode->height() : 0), _clickEnable(options.needBg) {
    draw(false);
    on(PointerEvent::Press, this, &ListBox::press);
    on(RemovedFromStage, this, &ListBox::cancelPress);
    if (parentNode)
        parentNode->on(Scroll::EFFECT_SCROLL, this, &ListBox::followScroll);
}

void ListBox::destory() {
    // The link is emptied and the listener taken off before the row leaves, because a further
    // scroll event could put it back into the content.
    if (const auto scroll = std::exchange(_parentNodeScroll, {}).lock())
        scroll->off(Scroll::EFFECT_SCROLL, this);
    removeFromParent();
}

void ListBox::setSeparator(Separator type) {
    if (std::exchange(_options.type, type) != type)
        draw(false);
}

void ListBox::setRowHeight(qreal height) {
    if (std::exchange(_mh, height) != height)
        draw(false);
}

void ListBox::followScroll() {
    const auto scroll = parentNodeScroll();
    if (!scroll)
        return;
    // Also widened here, so that scrolling without a finger move counts against a running press.
    // `press` resets the range, so scrolling between presses does not matter.
    _scrollPos.widen(scroll->verticalScrollPosition());
    // Without `canChange` the window keeps the height that the scroll had when the row was built.
    const bool mounted = mountWhileInWindow(*this, _mh, *scroll, _options.canChange ? scroll->height() : _windowHeight);
    if (_options.canChange)
        setVisible(mounted);
}

void ListBox::draw(bool pressed) {
    const auto type = _options.type;
    graphics().clear().fillRect({0, 0, _mw, _mh}, _options.baseColor, _options.needBg ? 1 : 0);
    if (pressed) {
        const qreal height = type == Separator::TopOverlapping ? _mh + 1 : _mh;
        graphics().fillRect({0, 0, _mw, height}, _downColor, _options.downColorAlpha);
    }
    if (!_options.needBg || type == Separator::None)
        return;
    // A line thinner than a pixel may fall on the next row's first pixel and be painted over.
    const qreal line = std::max(1.0, 1 / qorin::ScaleY);
    // At a `ScaleY` of 0.5 the line is 2 units thick, which makes one pixel.
    graphics().fillRect({0, type == Separator::Bottom ? _mh - line : 0, _mw, line}, StyleConfig::C7);
}

// A row that a list has placed itself knows no scroll: its own way across the screen tells how far the list has moved.
qreal ListBox::scrollPosition() const {
    // Pointer positions are in pixels; the division turns them into the units that `scrollUnits`
    // is measured in.
    if (_tapLimits.countsFinger)
        return stage().pointerPosition().y() / qorin::ScaleY;
    if (const auto scroll = parentNodeScroll())
        return scroll->verticalScrollPosition();
    // The screen's origin seen from the row: when the row moves up by 30 units this grows by 30,
    // just as a scroll position would.
    return globalToLocal({}).y();
}

void ListBox::press() {
    if (!_clickEnable)
        return;
    _canClick = true;
    _pressAt = {stage().pointerPosition().x(), scrollPosition()};
    _scrollPos = {_pressAt.y(), _pressAt.y()};
    // Stays empty until the first move, so a press without moves passes the sideways check.
    _sideways.reset();
    draw(true);
    if (!_tapLimits.highlightUntilRelease)
        once(PointerEvent::Out, this, [this] { draw(false); });
    // Listened for on the stage rather than the row, since the finger may leave the row before it
    // lifts.
    stage().on(PointerEvent::Move, this, &ListBox::move);
    stage().on(PointerEvent::Release, this, &ListBox::release);
}

void ListBox::move(const PointerEvent &event) {
    if (_sideways)
        _sideways->widen(event.position.x());
    else
        _sideways = {event.position.x(), event.position.x()};
    _scrollPos.widen(scrollPosition());
}

void ListBox::release(const PointerEvent &event) {
    stopWatching();
    // Only the moves count, against the release unless the limits say otherwise.
    const QPointF from = _tapLimits.fromPress ? _pressAt : QPointF(event.position.x(), scrollPosition());
    // The extremes count, not just the end points. With a limit of 100, a list that went from 200
    // to 300 and back to 200 gives no tap, because 100 is not below the limit; had it turned at
    // 299, it would.
    _canClick = _canClick && (!_sideways || _sideways->isWithin(_tapLimits.sidewaysPixels, from.x()))
                && _scrollPos.isWithin(_tapLimits.scrollUnits, from.y());
    if (_canClick)
        tapped();
}

void ListBox::cancelPress() {
    if (std::exchange(_canClick, false))
        stopWatching();
}

void ListBox::endTap() {
    if (_tapLimits.highlightUntilRelease)
        dropTap(); // the release still comes, and takes the highlight away
    else
        cancelPress();
}

void ListBox::stopWatching() {
    off(PointerEvent::Out, this);
    stage().off(PointerEvent::Move, this, &ListBox::move);
    stage().off(PointerEvent::Release, this, &ListBox::release);
    draw(false);
}

void ListBox::tapped() {
    dispatch(LIST_CLICK);
}
