// A cell of the on-demand page's grids: the subject's cover, the lesson's name in up to two lines, its price and how
// often it has been played.
#pragma once

#include "lessons/DemandRecord.h"
#include "widgets/Scroll.h"

class DemandFirstItem final : public Node {
public:
    // The cell has been tapped; the payload is its record.
    static constexpr auto EVENT_DISTOUTH = "DemandFirstItem_EVENT_DISTOUTH";
    // Of the white ground, behind the cover and the name; the price and the count lie below it.
    static constexpr QSizeF kSize{320, 345};

    DemandFirstItem(const DemandRecord &lesson, const Scroll &nodeScroll);
};
