// The row of a lesson on the partner's platform: name, author, price and play count.
#pragma once

#include "widgets/BaseText.h"
#include "widgets/ListRow.h"

class FastOroPointList final : public ListRow {
public:
    FastOroPointList();

private:
    void showList() override;

    Ref<BaseText> _name;
    Ref<BaseText> _author;
    Ref<BaseText> _price;
    Ref<BaseText> _plays;
};
