// The bar at the foot of a teacher's introduction, with the buttons that follow and share.
#pragma once

#include "platform/display/Picture.h"

class TeacherActionBar final : public Node {
public:
    static constexpr qreal kHeight = 140;

    TeacherActionBar(Callback<> onFollow, Callback<> onShare);

    void showFollowed(bool followed);

private:
    // Gives the button's icon.
    Ref<Picture> addButton(qreal x, const QString &text, const QString &iconPath, Callback<> onTap);

    Ref<Picture> _followIcon;
};
