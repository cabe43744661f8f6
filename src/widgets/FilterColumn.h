// A column of a filter panel: rows of which at most one is chosen.
#pragma once

#include "widgets/ScreenList.h"

class FilterColumn : public Node {
public:
    using OnChoice = Callback<const FilterChoice &>;

    struct Look {
        QRectF area; // within the panel
        ScreenList::Colors colors;
    };
    // A column of the three-column chooser can always be dragged, even when its rows fit, so that a press that turns
    // into a drag is no tap by the rows' rule; a tap on its chosen row chooses it again. A column of the filter bar
    // scrolls only when its rows do not fit; its rows take a tap only where the finger lets go on the row it pressed,
    // and one on the chosen row does nothing.
    enum class Kind { Chooser, FilterBar };

    FilterColumn(const Look &look, Kind kind, OnChoice onChoice);

    // Starts at the top with nothing chosen.
    void setChoices(const FilterChoices &choices);
    [[nodiscard]] std::optional<FilterChoice> chosen() const;

    // These act like a tap on the row, if there is one.
    void chooseFirst();
    void chooseValue(int value);
    void chooseLabel(const QString &label);

private:
    void choose(ScreenList &row);
    void mountRows();

    QSizeF _size;
    ScreenList::Colors _colors;
    Kind _kind;
    OnChoice _onChoice;
    std::vector<Ref<ScreenList>> _rows;
};
