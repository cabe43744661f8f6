// The rounded grey box that the chat's bars and panels are made of.
#pragma once

#include "platform/display/Node.h"

class ChatBox : public Node {
public:
    static constexpr qreal kWidth = 1198;
    static constexpr qreal kBarHeight = 128;

    explicit ChatBox(qreal height);

    // A square button in the lower right corner.
    void addArrow(const QString &name, const QString &picturePath, const Callback<> &onTap);

private:
    qreal _height;
};
