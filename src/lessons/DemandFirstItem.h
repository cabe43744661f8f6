// A cell of the on-demand page's grids: the subject's cover, the lesson's name in up to two lines, its price and how
// often it has been played.
#pragma once

#include "lessons/DemandRecord.h"
#include "widgets/Scroll.h"

class DemandFirstItem final : public Node {
public:
    // The cell has been tapped; the payload is its record.
    static constexpr auto EVENT_DISTOUTH = "DemandFirstItem_EVENT_DISTOUTH";
    static constexpr qreal kWidth = 320; // its height follows the name

    DemandFirstItem(const DemandRecord &lesson, const Scroll &nodeScroll);
};
