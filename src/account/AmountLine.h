// An amount of coins as the wallet and the pay screen write it: "￥12.50" with a smaller "RMB" after it. The parts
// stand on one baseline and are counter-scaled as one.
#pragma once

#include "core/base/StyleConfig.h"
#include "platform/display/Node.h"

struct AmountLine {
    QString caption;
    Value amount;
    QString textInstead; // replaces amount and unit
    QRgb color = StyleConfig::C2;
    Qt::Alignment anchor = Qt::AlignCenter;
};

[[nodiscard]] Ref<Node> makeAmountLine(const AmountLine &content);
