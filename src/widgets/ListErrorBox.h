// The panel that covers a screen's content when its loading has failed. A tap takes it away and tries again.
#pragma once

#include "platform/display/Node.h"

class ListErrorBox final : public Node {
public:
    ListErrorBox(qreal w, qreal h, Callback<> fun);
};
