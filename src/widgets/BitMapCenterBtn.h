// A picture toggle of the classroom's chat panel; a left and a right one form a pill. Its owner listens for
// `PointerEvent::Click` and then reads the new status.
#pragma once

#include "platform/display/Picture.h"
#include "widgets/Segment.h"

class BitMapCenterBtn : public Node {
public:
    BitMapCenterBtn(const QString &imgPath, const QString &imgPathPress, QSizeF size, Segment segment = Segment::Left);

    [[nodiscard]] bool status() const { return _status; }
    void setUnChose() { setStatus(false); }

private:
    void setStatus(bool status);

    QPainterPath _shape;
    Ref<Picture> _normal;
    Ref<Picture> _pressed;
    bool _status = false;
};
