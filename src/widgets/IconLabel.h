// An icon with a label to its right, counter-scaled as one so that the two stay together. It takes no touches.
#pragma once

#include "platform/display/Node.h"

[[nodiscard]] Ref<Node> makeIconLabel(const QString &iconPath, const QString &text, int size, QRgb color, qreal gap);
