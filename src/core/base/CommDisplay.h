// The display and device utilities of `Comm`: the system, the orientation, counter-scaling and enlarged hit areas.
#pragma once

#include "platform/device/Device.h"
#include "platform/display/Node.h"
#include "platform/display/Stage.h"

using Orientation = Device::Orientation;

namespace Comm {

// "ios" or "android", from `setSystem` on.
inline QString SYSTEM = "android";
inline Orientation RotateVal = Orientation::Portrait;

void setSystem();
[[nodiscard]] bool isIos();
[[nodiscard]] QString getAppVersion();
[[nodiscard]] QString getAppName();

// Turns the device and the layers.
void Rotate(Orientation orientation);
// 1080 × 1920, or 1920 × 1080 in landscape.
[[nodiscard]] QRectF designArea();
void setStageDisplayStateFull();
void setStageDisplayStateNoFull();

// Counter-scales a node: its own scale becomes the one at which it is drawn at the smaller of the layers' two
// factors both ways, about its origin, replacing whatever scale it had. Calling it again changes nothing. Its size then
// reads as it is drawn, and nothing inside it is counter-scaled again.
template <class T>
Ref<T> scaleToSmallSize(Ref<T> node) {
    node->setEvenScale(Stage::instance().aspectCorrection());
    return node;
}

// Counter-scales the node when it first reaches the stage, unless something around it undoes the stretch already.
void scaleToSmallSizeWhenShown(Node &node);

// Keeps a picture or a group of things that belong together, such as an icon and its text, undistorted as it is
// drawn: it is shrunk towards the anchor within its own bounds, and its position, scale and size read the same on
// every screen, so that it may be called at any time, and twice. Nothing inside it is corrected again.
template <class T>
Ref<T> keepAspect(Ref<T> node, Qt::Alignment anchor = Qt::AlignCenter) {
    node->keepAspect(anchor);
    return node;
}

// Makes a label touchable with a margin of 25 units around its present box. It then hears `PointerEvent::Click`.
void drawClickArea(const Ref<Node> &label);
// Shows such a label larger while it is pressed.
void addClickScaleEffect(const Ref<Node> &label);

// Empties a tree for good: the callbacks of every node in it end, and the node loses its children.
void removeAllChild(Node &node);

// The node's position within its screen, scales ignored.
[[nodiscard]] qreal PosToStageX(const Node &node);
[[nodiscard]] qreal PosToStageY(const Node &node);

} // namespace Comm
