// A tile of the me tab: a picture above a label, with a badge for what is new. Its owner listens for
// `PointerEvent::Click`.
#pragma once

#include "platform/display/Picture.h"

class InfoListBox : public Node {
public:
    static constexpr qreal kHeight = 269;

    InfoListBox(const QString &imgPath, const QString &text, qreal width);

    [[nodiscard]] bool isNew() const { return _badge->isVisible(); }
    void setNew(bool isNew = true) { _badge->setVisible(isNew); }
    void unSetNew() { setNew(false); }

private:
    Ref<Picture> _badge;
};
