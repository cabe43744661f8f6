// The outlined button that closes a hint over a dark overlay. Its owner listens for `PointerEvent::Click`.
#pragma once

#include "platform/display/Node.h"

class GuideBtn final : public Node {
public:
    GuideBtn(const QString &text, QSizeF size, qreal baseAlpha, qreal downAlpha);
};
