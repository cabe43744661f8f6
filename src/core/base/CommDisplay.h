// The display and device utilities of `Comm`: the system, the orientation, counter-scaling and enlarged hit areas.
#pragma once

#include "platform/device/Device.h"
#include "platform/display/Node.h"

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

// Keeps a picture, a label or a whole group undistorted under the layers' uneven stretch: it is drawn at the smaller
// of the two factors, shrunk towards the anchor within its own bounds. Its position, scale and size read the same on
// every screen, so it may be called at any time, and twice; what lies inside such a group is not shrunk again.
// Things that must stay close together, such as an icon and its text, go into one group.
template <class T>
Ref<T> scaleToSmallSize(Ref<T> node, Qt::Alignment anchor = Qt::AlignCenter) {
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
