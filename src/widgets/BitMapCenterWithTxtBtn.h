// A white button with a picture and a label, for the chat panel's photo menu. Its owner listens for
// `PointerEvent::Click`.
#pragma once

#include "platform/display/Node.h"

class BitMapCenterWithTxtBtn : public Node {
public:
    BitMapCenterWithTxtBtn(const QString &imgPath, QSizeF size, const QString &txt);

private:
    void draw(bool pressed);

    QRectF _area;
};
