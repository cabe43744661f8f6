// The coin balance in the me tab's header, with an arrow at the screen's edge. It follows `PayCenter`; its owner
// listens for `PointerEvent::Click`.
#pragma once

#include "platform/display/Node.h"

class BaseText;

class BalanceLine final : public Node {
public:
    explicit BalanceLine(qreal width);

private:
    void showBalance(const QString &whenUnknown);

    Ref<BaseText> _amount;
    Ref<BaseText> _currency;
};
