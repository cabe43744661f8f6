// The one-time hint that a head picture can be set: a veil over the whole app with a round hole, a picture that points
// into it, and a button that takes it all away.
#pragma once

#include "platform/display/Node.h"

class HeadHint final : public Node {
public:
    // Add it to the pop-up layer.
    explicit HeadHint(QPointF holeCentre);
};
