// A row of a filter's column: a centred label on a background, in other colours while it is chosen. It raises
// `LIST_CLICK` when it is tapped, and shows no press.
#pragma once

#include "widgets/BaseText.h"
#include "widgets/GradeChoices.h"
#include "widgets/ListBox.h"

class ScreenList : public ListBox {
public:
    static constexpr qreal kHeight = 110;

    struct Colors {
        QRgb base = 0;
        QRgb chosen = 0;
        QRgb text = StyleConfig::C2;
        QRgb chosenText = text;
    };

    ScreenList(qreal width, FilterChoice choice, const Colors &colors);

    [[nodiscard]] const FilterChoice &choice() const { return _choice; }
    [[nodiscard]] bool isChosen() const { return _chosen; }
    void setChose(bool chosen = true);
    void setUnChose() { setChose(false); }

private:
    FilterChoice _choice;
    Colors _colors;
    Ref<Node> _background;
    Ref<BaseText> _label;
    bool _chosen = false;
};

// A row of the filter bar's panels. It looks like the chooser's, but a tap is a press and a release on the row
// itself, wherever the finger went in between.
class FilterBoxItem final : public ScreenList {
public:
    FilterBoxItem(qreal width, FilterChoice choice, const Colors &colors);
};
