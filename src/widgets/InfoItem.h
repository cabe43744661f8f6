// A row of the me tab: an icon, a label and a forward arrow. Its owner listens for `PointerEvent::Click`.
#pragma once

#include "platform/display/Picture.h"
#include "widgets/ListBox.h"

class InfoItem : public ListBox {
public:
    InfoItem(qreal w, qreal h, Separator separator = Separator::Top);

    void setItem(const QString &text, const QString &iconPath);
    // Null before `setItem`.
    [[nodiscard]] const Ref<Picture> &icon() const { return _icon; }

private:
    Ref<Picture> _icon;
};
