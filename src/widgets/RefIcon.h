// The indicator above a list that is being pulled down: an arrow, and what letting go will do.
#pragma once

#include "platform/display/Picture.h"
#include "widgets/BaseText.h"

class RefIcon final : public Node {
public:
    static constexpr QSizeF kSize{300, 200};

    RefIcon();

    void needRefStatus();
    void cancelRefStatus();

private:
    void show(const QString &arrowPath, const QString &text);

    Ref<Picture> _arrow;
    Ref<BaseText> _label;
};
