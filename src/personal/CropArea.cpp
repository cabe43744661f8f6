/*
 * Turns pointer and pinch events into moves and zooms of `_holder`, while the window stays fixed
 * in `_scene`. `_gesture` records what is under way: a press or a pinch sets it, and `endGesture`
 * clears it on release or after the wheel's pause. The geometry comes from `CropRules`, and `cut`
 * reads the same holder bounds that the gestures change.
 */
#include "personal/CropArea.h"

#include "core/base/StyleConfig.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"

using CropRules::kArea, CropRules::kWindow, CropRules::Prefer;

namespace {

constexpr auto kSlideTime = 300ms;
constexpr auto kWheelRest = 250ms;
constexpr qreal kDimAlpha = 0.3;
constexpr qreal kDimReach = 4000; // past the area's edges on any screen
constexpr QMarginsF kFrameMargins{2, 2, 2, 2};

} // namespace

CropArea::CropArea(const QImage &photo) : _wheelRest(kWheelRest, {this, &CropArea::endGesture}, Timer::Mode::Once) {
    const QRectF area({}, kArea);
    graphics().hitRect(area);
    setClipRect(area);
    setChildrenTakeInput(false);

    // The window is counter-scaled along with the picture, or the cut would come out squeezed.
    const auto correction = stage().aspectCorrection();
    _scene = addAt(area.center());
    _scene->setScale(correction.width(), correction.height());
    _holder = _scene->add();
    _picture = _holder->add<Picture>(CropRules::workingCopy(photo));
    _picture->centreIn({});
    addWindow();

    on(PointerEvent::Press, this, &CropArea::onPress);
    on(PinchEvent::Pinch, this, &CropArea::onPinch);
    stage().on(PointerEvent::Move, this, &CropArea::onMove);
    // Anywhere, not only over the picture: a pan released over the top bar would otherwise go on following the
    // pointer and leave the window uncovered.
    stage().on(PointerEvent::Release, this, &CropArea::endGesture);
}

void CropArea::addWindow() {
    auto &drawing = _scene->add()->graphics();
    // Four strips above, left of, right of and below the window. They meet without overlapping, as
    // an overlap would be dimmed twice.
    for (const QRectF &dim : {QRectF(QPointF(-kDimReach, -kDimReach), QPointF(kDimReach, kWindow.top())),
                              QRectF(QPointF(-kDimReach, kWindow.top()), kWindow.bottomLeft()),
                              QRectF(kWindow.topRight(), QPointF(kDimReach, kWindow.bottom())),
                              QRectF(QPointF(-kDimReach, kWindow.bottom()), QPointF(kDimReach, kDimReach))})
        drawing.fillRect(dim, 0, kDimAlpha);
    drawing.strokeRect(kWindow + kFrameMargins, {StyleConfig::C0, 3});
}

void CropArea::onPress() {
    if (!_holder->bounds().contains(_scene->pointer()))
        return; // only a press on the picture grips it
    // A slide still running would pull the picture away from the finger, and a pending wheel pause
    // would end the pan halfway.
    Tween::kill(_holder);
    _wheelRest.stop();
    _gesture = Gesture::Pan;
    // Keeps the picture from jumping to the pointer: gripped at (30, 40) with the picture at (10,
    // 0), the grip is (20, 40), and a move to (50, 40) puts the picture at (30, 0).
    _grip = _scene->pointer() - _holder->pos();
}

void CropArea::onMove() {
    if (_gesture == Gesture::Pan)
        _holder->setPos(_scene->pointer() - _grip);
}

void CropArea::onPinch(const PinchEvent &event) {
    // A pinch without a pointer down comes from a wheel, and each step puts off its end.
    if (!stage().isPointerDown())
        _wheelRest.restart();
    if (_gesture == Gesture::SpentPinch)
        return;
    _holder->setScale(CropRules::zoomed(_holder->scaleX(), event.scale, {_scene->scaleX(), _scene->scaleY()}));
    _gesture = coverWindow(Prefer::BottomRight) ? Gesture::SpentPinch : Gesture::Pinch;
}

void CropArea::endGesture() {
    // Cleared before anything else, so a release that belongs to no gesture does nothing. After a
    // pinch, a picture drawn no wider than the area glides back to the centre; a spent pinch
    // already has its slide.
    const auto ended = std::exchange(_gesture, Gesture::None);
    if (ended == Gesture::Pan)
        coverWindow(Prefer::TopLeft);
    else if (ended == Gesture::Pinch && _holder->width() * _scene->scaleX() <= kArea.width()) // as drawn
        Tween::to(_holder, kSlideTime).pos({});
}

bool CropArea::coverWindow(Prefer prefer) {
    const auto way = CropRules::correction(_holder->bounds(), prefer);
    if (!way.isNull())
        Tween::to(_holder, kSlideTime).pos(_holder->pos() + way);
    return !way.isNull();
}
