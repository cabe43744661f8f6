// The row of the viewing history and the collection: cover, name, teacher, date and price, and a red dot on the cover
// while the lesson is new.
#pragma once

#include "widgets/BaseText.h"
#include "widgets/CoverPicture.h"
#include "widgets/DeletableRow.h"

#include <array>

class DemandHistoryListItem final : public DeletableRow {
public:
    DemandHistoryListItem();

private:
    // Gives the height of the clock and the date, centred on each other.
    qreal buildDateLine();
    // Each line with its height, from the top.
    using Lines = std::array<std::pair<Node *, qreal>, 4>;
    void stackLines(const Lines &lines);
    void showList() override;

    Ref<CoverPicture> _cover;
    Ref<Node> _newMark;
    Ref<BaseText> _name;
    Ref<BaseText> _teacher;
    Ref<BaseText> _price;
    Ref<Node> _dateLine;
    Ref<BaseText> _date;
};
