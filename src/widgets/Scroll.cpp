/*
 * Moves a content node behind a fixed clip window, following the finger and then letting a tween
 * carry it to rest. Joining the stage creates the touch area and measures how far the content
 * overhangs the window; that overlap gives both the limits and the axes of movement. A press
 * starts listening on the stage, moves drag the content and keep two timed samples, and the
 * release uses them to choose a page snap, a glide or a return. The position is held only in the
 * content's x and y, which rest between minus the overlap and 0.
 */
#include "widgets/Scroll.h"

#include "platform/display/Stage.h"

#include <cmath>

namespace {

constexpr auto kSampleInterval = 200ms;
constexpr auto kFlickTime = 200ms;
constexpr auto kReturnTime = 500ms;
constexpr auto kGlideTime = 300ms;
constexpr auto kRecoverTime = 300ms;
constexpr qreal kLostMargin = 10;

// Beyond either edge the content follows the finger at half its rate.
qreal withRubberBand(qreal raw, qreal overlap) {
    if (raw > 0)
        return std::trunc(raw / 2);
    // With an overlap of 500, a raw -560 is 60 past the far edge and gives -530; a raw 40 at the
    // near edge gives 20.
    if (raw < -overlap)
        return std::trunc((raw + overlap) / 2) - overlap;
    return raw;
}

int wholePages(qreal length, qreal pageLength) {
    // Rounds down: 2999 of content in a window of 1000 gives 2, and 3000 gives 3. A window without
    // length gives 0 instead of a division by zero.
    return pageLength > 0 ? int(length / pageLength) : 0;
}

} // namespace

Scroll::Scroll() {
    on(AddedToStage, this, &Scroll::open);
    on(RemovedFromStage, this, &Scroll::finish);
    on(PointerEvent::Press, this, &Scroll::press);
}

// The window and its content.

void Scroll::setWidth(qreal width) {
    _window.setWidth(width);
    fitWindow();
}

void Scroll::setHeight(qreal height) {
    _window.setHeight(height);
    fitWindow();
}

void Scroll::setViewPort(Ref<Node> content) {
    if (content == _viewPort)
        return;
    if (_viewPort)
        return qCritical("请销毁viewPort和Scroll组件，另外重新建立");
    _viewPort = std::move(content);
    _viewPort->on(Added, this, &Scroll::measure);
    _viewPort->on(Removed, this, &Scroll::measure);
    // Calls the base class directly, because this class's own insertChild() refuses every child.
    Node::insertChild(0, _viewPort);
    if (onStage())
        open();
}

void Scroll::insertChild(int, Ref<Node>) {
    qCritical("Scroll组件请不要使用addChild，请使用.viewPort=");
}

void Scroll::open() {
    if (!_viewPort)
        return qCritical("addchild Scroll组件前请制定 viewPort对象");
    if (_finished || _clipMask)
        return;
    _clipMask = make<Node>();
    // Index 0 puts the touch area beneath the content, so it fills the gaps between items without
    // lying over them.
    Node::insertChild(0, _clipMask);
    fitWindow();
    measure();
}

void Scroll::finish() {
    if (!_clipMask)
        return;
    _finished = true;
    killTweens();
    endGesture();
    // The member is emptied before the node is removed, so whatever runs during the removal
    // already finds the scroll closed.
    std::exchange(_clipMask, nullptr)->removeFromParent();
}

void Scroll::fitWindow() {
    const QRectF window({}, _window);
    setClipRect(window);
    if (_clipMask)
        _clipMask->graphics().clear().hitRect(window);
}

void Scroll::measure() {
    if (!_clipMask)
        return;
    const QSizeF content(_viewPort->width(), _viewPort->height());
    // Each axis is held at 0 or more. Content of 1000 x 1800 in a window of 1000 x 600 gives 0 x
    // 1200, hence Vertical with a highest page of 3.
    _overlap = (content - _window).expandedTo({0, 0});
    if (_overlap.height() > 0) {
        _state = _overlap.width() > 0 ? State::Auto : State::Vertical;
        _totalPage = wholePages(content.height(), height());
    } else if (_overlap.width() > 0) {
        _state = State::Horizontal;
        _totalPage = wholePages(content.width(), width());
    }
}

void Scroll::update() {
    if (!_clipMask)
        return;
    measure();
    // Content that shrinks while scrolled far down can end up wholly above the window. At a height
    // of 400 the limit is -410, so a y of -420 slides back to 0.
    if (_viewPort->y() < -_viewPort->height() - kLostMargin) {
        killTweens();
        Tween::to(_viewPort, kRecoverTime).y(0);
    }
    if (_state == State::Horizontal)
        _page = wholePages(horizontalScrollPosition(), width());
    else if (_state == State::Vertical)
        _page = wholePages(verticalScrollPosition(), height());
}

void Scroll::setVerticalScrollPosition(qreal position) {
    if (_viewPort)
        _viewPort->setY(-position);
}

void Scroll::setHorizontalScrollPosition(qreal position) {
    if (_viewPort)
        _viewPort->setX(-position);
}

void Scroll::setDelayTime(Duration time) {
    if (time > 0ms)
        _delayTime = time;
}

// The finger.

void Scroll::press() {
    // Content that fits the window can still be gripped while its x or y is negative.
    if (!_clipMask || (_overlap.isNull() && _viewPort->x() >= 0 && _viewPort->y() >= 0))
        return;
    dispatch(EFFECT_START);
    killTweens();
    // A glide cut short by this press does not get to comeToRest(), which would have given the
    // items their input back.
    _viewPort->setChildrenTakeInput(true);
    _down = true;
    const Sample here{_viewPort->pos(), Clock::now()};
    // The grip keeps the content from jumping to the finger: content at y = -100 pressed at 300
    // gives a grip of 400, so a finger at 250 puts it at -150. Both samples begin at the press.
    _gesture = {.grip = pointer() - here.position, .pressTime = here.time, .older = here, .newer = here};
    for (const auto *type : {PointerEvent::Move, PointerEvent::Release}) {
        for (const bool capture : {true, false})
            stage().on(type, this, &Scroll::onStageEvent, {.capture = capture, .priority = kDragPriority});
    }
}

// An event is taken on its way down, before any node hears it; one aimed at the stage itself has no way down.
void Scroll::onStageEvent(const Event &event) {
    // press() registers both capturing and plain listeners, so the bubble phase is dropped to keep
    // one event from being handled twice.
    if (!_down || event.phase() == Event::Phase::Bubble)
        return;
    if (event.type() == PointerEvent::Move)
        drag();
    else
        release();
}

void Scroll::endGesture() {
    _down = false;
    stage().off(PointerEvent::Move, this);
    stage().off(PointerEvent::Release, this);
}

void Scroll::cancelGesture() {
    endGesture();
    killTweens();
    if (_viewPort)
        _viewPort->setChildrenTakeInput(true);
}

void Scroll::drag() {
    // The first move takes input away from the items, so that a drag does not end as a tap on one.
    // A press without a move leaves them their click.
    if (!std::exchange(_gesture.moved, true))
        _viewPort->setChildrenTakeInput(false);
    const QPointF raw = pointer() - _gesture.grip;
    if (_canScrollToX && _state != State::Vertical) {
        qreal x = withRubberBand(raw.x(), _overlap.width());
        // With an overlap of 500, x is held between -501 and 0.
        if (!_canSideMove)
            x = x < -_overlap.width() ? -_overlap.width() - 1 : std::min(x, 0.0);
        _viewPort->setX(x);
        reportScroll();
    }
    if (_canScrollToY && _state != State::Horizontal) {
        _viewPort->setY(pageScrollingEnabled ? raw.y() : withRubberBand(raw.y(), _overlap.height()));
        reportScroll();
    }
    // Once the older sample is more than 200ms old, the newer one takes its place and the present
    // position becomes the newer. After a long drag the release is thus measured against a recent
    // point, not against the press.
    if (Clock::now() - _gesture.older.time > kSampleInterval)
        _gesture.older = std::exchange(_gesture.newer, {_viewPort->pos(), Clock::now()});
}

void Scroll::release() {
    endGesture();
    if (!_viewPort->onStage())
        return;
    if (_needTop) {
        dispatch(EFFECT_END);
        _needTop = false;
    } else if (pageScrollingEnabled && _state != State::Auto) {
        // Content that overhangs on both axes has no single page direction, so it takes the
        // branches below even with paging on.
        snapToPage();
    } else if (_gesture.moved) {
        start(glideAfterDrag());
    } else if (showsGap()) {
        // Reached by a press that never moved, for instance one that caught the content on its way
        // back from beyond an edge.
        start({.axes = Qt::Horizontal | Qt::Vertical,
               .duration = kReturnTime,
               .velocity = velocity(),
               .reportsFrames = false});
    }
}

// Glides and snaps.

bool Scroll::showsGap() const {
    const QRectF content(_viewPort->pos(), QSizeF(_viewPort->width(), _viewPort->height()));
    return content.left() > 0 || content.right() < width() || content.top() > 0 || content.bottom() < height();
}

QPointF Scroll::velocity() const {
    const qreal seconds = std::chrono::duration<qreal>(Clock::now() - _gesture.older.time).count();
    // In units per second: 60 travelled in 0.15 s gives 400. With no time elapsed the result is
    // zero.
    return seconds > 0 ? (_viewPort->pos() - _gesture.older.position) / seconds : QPointF();
}

Scroll::Glide Scroll::glideAfterDrag() const {
    // Only a sideways glide and a long list's flick take their time from `delayTime`.
    Glide glide{.axes = Qt::Vertical, .duration = kGlideTime, .velocity = velocity()};
    // Samples are not replaced within the first 200ms, so for so short a press the older one is
    // still the press itself. The content must not have started at exactly y = 0, nor stand pulled
    // past the top.
    const bool isFlick = Clock::now() - _gesture.pressTime < kFlickTime && _gesture.older.position.y() != 0
                         && verticalScrollPosition() >= 0;
    if (_state == State::Horizontal) {
        glide.axes = Qt::Horizontal;
        glide.duration = _delayTime;
    } else if (!_fastRun) {
        glide.axes.setFlag(Qt::Horizontal, _state == State::Auto);
    } else if (isFlick && _state == State::Vertical) {
        // The length of the flick alone sets its speed.
        glide.duration = 7 * _delayTime;
        // A flick of -80 gives a velocity of -560, and a delay time of 300ms a duration of 2.1 s.
        glide.velocity = 7 * (_viewPort->pos() - _gesture.older.position);
        glide.resistance = 100;
        glide.ease = Ease::ExpoOut;
    } else if (isFlick) {
        glide.duration = 5 * _delayTime;
        glide.velocity *= 5;
        glide.resistance = 10;
    }
    return glide;
}

void Scroll::start(const Glide &glide) {
    killTweens();
    auto tween = Tween::to(_viewPort, glide.duration).ease(glide.ease).then(this, &Scroll::comeToRest);
    // Limits are content positions, so the lowest is minus the overlap.
    if (glide.axes & Qt::Horizontal)
        tween.throwX({.velocity = glide.velocity.x(), .resistance = glide.resistance, .min = -_overlap.width()});
    if (glide.axes & Qt::Vertical)
        tween.throwY({.velocity = glide.velocity.y(), .resistance = glide.resistance, .min = -_overlap.height()});
    if (glide.reportsFrames)
        tween.onProgress(this, &Scroll::reportScroll);
}

void Scroll::snapToPage() {
    const bool sideways = _state == State::Horizontal;
    const QPointF travel = _viewPort->pos() - _gesture.older.position;
    const qreal movement = sideways ? travel.x() : travel.y();
    if (movement != 0)
        dispatch(EFFECT_START);
    // Direction alone decides, with no least distance: on page 2 of a window 1000 wide, a last
    // movement of -1 turns to page 3 and x = -3000. Where no turn is allowed the page stays, and
    // the tween below brings the content back to it.
    if (movement > 0 && (_page > 0 || (sideways && _canScrollToOutArea)))
        --_page;
    else if (movement < 0 && _page < _totalPage)
        ++_page;

    killTweens();
    auto tween = Tween::to(_viewPort, _delayTime).then(this, &Scroll::comeToRest);
    if (sideways)
        tween.x(-_page * width());
    else
        tween.y(-_page * height());
    if (sideways && movement != 0)
        tween.onProgress(this, &Scroll::reportScroll);
}

void Scroll::comeToRest() {
    reportScroll();
    dispatch(EFFECT_END);
    _viewPort->setChildrenTakeInput(true);
}

// A reset to where a running one goes is not started again: a list that asks for it from its own frames would
// otherwise restart it at every frame and never reach the end.
void Scroll::resetTween(qreal y) {
    if (!_viewPort || (_resetTarget == y && Tween::isRunning(_viewPort.get())))
        return;
    killTweens();
    // Must follow killTweens(), which clears the target.
    _resetTarget = y;
    Tween::to(_viewPort, _delayTime).y(y).onProgress(this, &Scroll::reportScroll).then(this, [this] {
        _resetTarget.reset();
        dispatch(EFFECT_END);
    });
}

void Scroll::killTweens() {
    _resetTarget.reset();
    if (_viewPort)
        Tween::kill(_viewPort);
}
