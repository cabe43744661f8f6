// The pop-up menu of the messages screen, over a dimmer. Any tap takes it away.
#pragma once

#include "platform/display/Node.h"

class MessageMenu final : public Node {
public:
    MessageMenu(const Callback<> &readAll, const Callback<> &delDeal);
};
