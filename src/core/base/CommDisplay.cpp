/*
 * Fits nodes and the device to the screen, and gives labels larger hit areas and press feedback.
 * `Rotate` stores the orientation that `designArea` later reads, and it asks `isIos`, so
 * `setSystem` has to run before it.
 */
#include "core/base/CommDisplay.h"

#include "core/base/qorin.h"
#include "platform/display/Stage.h"

namespace {

constexpr qreal kClickMargin = 25;
constexpr qreal kPressedScale = 1.2;

QPointF positionInScreen(const Node &node) {
    const auto *parent = node.parent();
    // The screen itself counts as the origin, so its own offset is left out. A label at (10, 5) in
    // a panel at (100, 40) on a screen gives (110, 45).
    const bool isScreen = !parent || parent == qorin::ViewSp || parent == qorin::SwapSp;
    return isScreen ? QPointF() : node.pos() + positionInScreen(*parent);
}

void scaleAboutCentre(Node &node, qreal factor) {
    const auto before = node.bounds();
    node.setScale(node.scaleX() * factor, node.scaleY() * factor);
    // Scaling moves the node's middle, so it is centred again in the bounds it had before.
    node.centreIn(before);
}

} // namespace

void Comm::setSystem() {
    SYSTEM = Device::osName().contains("iPhone") ? "ios" : "android";
}

bool Comm::isIos() {
    return SYSTEM == "ios";
}

QString Comm::getAppVersion() {
    return Device::appVersion();
}

QString Comm::getAppName() {
    return Device::appName();
}

void Comm::Rotate(Orientation orientation) {
    RotateVal = orientation;
    Device::setOrientation(orientation);
    if (orientation == Orientation::Portrait)
        qorin::setScale(qorin::ScaleX, qorin::ScaleY, isIos() ? Device::visibleArea().top() : 0);
    else // the width factor always goes across, so that a phone taller than the design is filled, not overflowed
        qorin::setScale(qorin::ScaleFullArr[1], qorin::ScaleFullArr[0]);
    // Outside iOS every turn also leaves full screen, so a caller who wants full screen asks for
    // it after `Rotate`.
    if (!isIos())
        setStageDisplayStateNoFull();
}

QRectF Comm::designArea() {
    const QRectF portrait(0, 0, qorin::AppWidth, qorin::AppHeight);
    return RotateVal == Orientation::Portrait ? portrait : portrait.transposed();
}

void Comm::setStageDisplayStateFull() {
    Device::setFullScreen(true);
}

void Comm::setStageDisplayStateNoFull() {
    Device::setFullScreen(false);
}

void Comm::scaleToSmallSizeWhenShown(Node &node) {
    node.whenOnStage([&node] {
        if (!node.aspectKeeper())
            scaleToSmallSize(node.ref());
    });
}

void Comm::drawClickArea(const Ref<Node> &label) {
    label->setHitMargins({kClickMargin, kClickMargin, kClickMargin, kClickMargin});
    label->setTakesInput(true);
}

void Comm::addClickScaleEffect(const Ref<Node> &label) {
    // All copies of this lambda share `isLarge`, so the factor is applied once per change: a
    // release that follows an `Out` does not shrink the label a second time.
    const auto enlarge = [node = label.get(), isLarge = make<bool>(false)](bool large) {
        if (std::exchange(*isLarge, large) != large)
            scaleAboutCentre(*node, large ? kPressedScale : 1 / kPressedScale);
    };
    label->on(PointerEvent::Out, label.get(), [enlarge] { enlarge(false); });
    label->on(PointerEvent::Press, label.get(), [enlarge, node = label.get()] {
        enlarge(true);
        // Heard on the stage, because the pointer may be lifted outside the label.
        stage().once(PointerEvent::Release, node, [enlarge] { enlarge(false); });
    });
}

void Comm::removeAllChild(Node &node) {
    // Listed first, since the nodes below can no longer be reached once the children are removed.
    const auto nodes = node.subtree();
    node.removeChildren();
    for (const auto &each : nodes)
        each->cancelCallbacks();
}

qreal Comm::PosToStageX(const Node &node) {
    return positionInScreen(node).x();
}

qreal Comm::PosToStageY(const Node &node) {
    return positionInScreen(node).y();
}
