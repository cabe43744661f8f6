#include "widgets/DeletableRow.h"

#include "core/base/BaseBitMap.h"
#include "core/base/LanguageManager.h"
#include "core/base/qorin.h"
#include "platform/display/Stage.h"
#include "widgets/RecycledList.h"

#include <algorithm>
#include <limits>

namespace {

constexpr auto kUnticked = "/res/global/bt_marquee(s)_n.png";
constexpr auto kTicked = "/res/global/bt_marquee(s)_s.png";
constexpr QSizeF kCheckArea(80, 80); // the box that holds the picture in its middle, and takes the ticking taps
constexpr qreal kCheckMargin = 45;   // from the row's right end to the box's
constexpr qreal kDeleteWidth = 240;
constexpr qreal kSlopPixels = 20; // of a flick
constexpr qreal kSlopUnits = 20;  // of a row that follows the finger
constexpr qreal kAreaSlop = 20;   // units: how far a press on the delete area may slip and still delete
constexpr qreal kFlickPixels = 100;

} // namespace

DeletableRow::DeletableRow(QSizeF size, DeletableOptions options)
    : ListRow(size, options.separator), _options(std::move(options)), _body(add()),
      _check(addChild(BaseBitMap::icon(kUnticked))) {
    _check->setName("check");
    _check->centreIn({_mw - kCheckMargin - kCheckArea.width(), 0, kCheckArea.width(), _mh});
    buildDeleteArea();
    if (!_options.sidewaysCancelsTap)
        setTapLimits({.sidewaysPixels = std::numeric_limits<qreal>::infinity()});
    on(PointerEvent::Press, this, &DeletableRow::onPress);
    on(RemovedFromStage, this, [this] {
        stopFollowing();
        stopFollowingArea();
    });
}

void DeletableRow::buildDeleteArea() {
    // Just beyond the screen's right edge, also for a row a little narrower than the screen.
    _deleteArea = _body->addAt({std::max(_mw, qreal(qorin::AppWidth)), 0});
    _deleteArea->graphics().fillRect({0, 0, kDeleteWidth, _mh}, StyleConfig::C11);
    _deleteArea
        ->add<BaseText>(LanguageManager::getString(_options.deleteKey), kDeleteWidth, StyleConfig::F3, StyleConfig::C0,
                        Align::Center)
        ->centreY(_mh);
    if (_options.deletesOnRelease) {
        _deleteArea->on(PointerEvent::Press, this, &DeletableRow::onAreaPress);
        return;
    }
    // A click needs both its press and its release here, so the swipe that uncovers the area deletes nothing.
    _deleteArea->on(PointerEvent::Click, this, [this] {
        if (_open)
            list().dispatch(RecycledList::DEL_CLICK, _data);
    });
}

bool DeletableRow::isEditing() const {
    return list().isEditing();
}

void DeletableRow::prepare(bool isNewRecord) {
    _check->setVisible(isEditing());
    if (isEditing())
        _check->setImage(BaseBitMap::getBitMap(list().isSelected(_data) ? kTicked : kUnticked)->image());

    const bool wasOpen = std::exchange(_open, list().isDelAreaOpen(_data));
    if (isNewRecord) {
        stopFollowing();
        stopFollowingArea();
        Tween::kill(_body);
        moveBody(restingX());
    } else if (isEditing() && _options.editingShutsAtOnce) {
        // No delete area opens in the edit mode, so there a row rests closed.
        Tween::kill(_body);
        moveBody(restingX());
    } else if (wasOpen != _open) {
        slideIntoPlace();
    }
}

void DeletableRow::tapped() {
    if (!isEditing()) {
        if (!_open && _body->x() == 0)
            activated();
        return;
    }
    tappedWhileEditing();
    QRectF box({}, kCheckArea);
    box.moveCenter(_check->bounds().center());
    if (_options.wholeRowTicks || box.contains(pointer()))
        list().setSelected({_data}, !list().isSelected(_data));
}

// The delete area, for rows that delete at the release wherever it falls.

void DeletableRow::onAreaPress(const PointerEvent &event) {
    _areaPress = event.position;
    stage().on(PointerEvent::Move, this, &DeletableRow::onAreaMove);
    stage().on(PointerEvent::Release, this, &DeletableRow::onAreaRelease);
}

void DeletableRow::onAreaMove(const PointerEvent &event) {
    const QPointF travel = event.position - *_areaPress;
    if (std::abs(travel.x() / qorin::ScaleX) > kAreaSlop || std::abs(travel.y() / qorin::ScaleY) > kAreaSlop)
        stopFollowingArea();
}

void DeletableRow::onAreaRelease() {
    stopFollowingArea();
    if (_open)
        list().dispatch(RecycledList::DEL_CLICK, _data);
}

void DeletableRow::stopFollowingArea() {
    if (!std::exchange(_areaPress, {}))
        return;
    stage().off(PointerEvent::Move, this, &DeletableRow::onAreaMove);
    stage().off(PointerEvent::Release, this, &DeletableRow::onAreaRelease);
}

// The swipe.

void DeletableRow::onPress(const PointerEvent &event) {
    if (event.target() == _deleteArea.get()) {
        if (_options.areaPressScrolls)
            list().scroll()._canScrollToY = true;
        return cancelPress();
    }
    if (_options.pressCloses == PressCloses::All || (_options.pressCloses == PressCloses::Others && !_open))
        list().closeDelArea();
    // A flicked row still tells scrolling from a swipe in the edit mode, though its swipes open nothing there.
    if (isEditing() && _options.swipe == SwipeStyle::Follow)
        return;
    _pressPoint = event.position;
    _grip = pointer().x() - restingX();
    _direction = Direction::Undecided;
    // Ahead of the base's verdict, which may open another screen.
    stage().on(PointerEvent::Release, this, &DeletableRow::onRelease, {.priority = 1});
    stage().on(PointerEvent::Move, this, &DeletableRow::onMove);
}

void DeletableRow::onMove(const PointerEvent &event) {
    if (!_pressPoint)
        return;
    const QPointF travel = event.position - *_pressPoint;
    if (_options.swipe == SwipeStyle::Flick)
        flick(travel);
    else
        follow(travel);
}

// The finger's height decides at every move whether the list scrolls; once the press has swiped it never does.
void DeletableRow::flick(QPointF travel) {
    if (std::abs(travel.y()) > kSlopPixels) {
        if (_direction != Direction::Sideways) {
            _direction = Direction::Vertical;
            list().scroll()._canScrollToY = true;
        }
        return;
    }
    list().scroll()._canScrollToY = false;
    if (std::abs(travel.x()) <= kFlickPixels)
        return;
    _direction = Direction::Sideways;
    const bool opens = travel.x() < 0;
    if (opens == _open || (opens && isEditing()))
        return; // a swipe that changes nothing leaves the verdict as it was
    cancelPress();
    setOpen(opens);
}

// The list is held until the finger has shown whether it means to scroll or to swipe.
void DeletableRow::follow(QPointF travel) {
    const qreal dx = std::abs(travel.x() / qorin::ScaleX);
    const qreal dy = std::abs(travel.y() / qorin::ScaleY);
    // Either way the press is no tap, though the row stays lit while the finger holds it.
    if (_direction == Direction::Undecided && dy > kSlopUnits && dy >= dx) {
        _direction = Direction::Vertical;
        dropTap();
        return stopFollowing();
    }
    if (_direction == Direction::Undecided && dx > kSlopUnits && dx > dy) {
        _direction = Direction::Sideways;
        list().scroll()._canScrollToY = false;
        list().stop();
        dropTap();
    }
    if (_direction == Direction::Sideways) {
        Tween::kill(_body);
        moveBody(std::clamp(pointer().x() - _grip, -kDeleteWidth, 0.0));
    }
}

void DeletableRow::onRelease() {
    const auto direction = _direction;
    stopFollowing();
    if (direction == Direction::Sideways && _options.swipe == SwipeStyle::Follow) {
        setOpen(_body->x() <= -kDeleteWidth / 2);
        slideIntoPlace();
    }
}

void DeletableRow::stopFollowing() {
    if (!std::exchange(_pressPoint, {}))
        return;
    list().scroll()._canScrollToY = !list().scrollsPerPress();
    stage().off(PointerEvent::Move, this, &DeletableRow::onMove);
    stage().off(PointerEvent::Release, this, &DeletableRow::onRelease);
}

void DeletableRow::setOpen(bool open) {
    if (open)
        list().openDelArea(_data);
    else
        list().closeDelArea();
}

void DeletableRow::slideIntoPlace() {
    Tween::to(_body, _options.swipe == SwipeStyle::Follow ? 300ms : 500ms)
        .x(restingX())
        .onProgress(this, &DeletableRow::reportSlide)
        .then(this, &DeletableRow::reportSlide);
}

void DeletableRow::moveBody(qreal x) {
    _body->setX(x);
    reportSlide();
}

void DeletableRow::reportSlide() {
    slid(-_body->x() / kDeleteWidth);
}

qreal DeletableRow::restingX() const {
    return _open ? -kDeleteWidth : 0;
}
