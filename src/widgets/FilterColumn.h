// A column of a filter panel: rows of which at most one is chosen. It scrolls when they do not fit.
#pragma once

#include "widgets/ScreenList.h"

class FilterColumn : public Node {
public:
    using OnChoice = Callback<const FilterChoice &>;

    struct Look {
        QRectF area; // within the panel
        ScreenList::Colors colors;
    };
    // What a tap on the row that is already chosen does.
    enum class Repeat { Ignored, ChoosesAgain };

    FilterColumn(const Look &look, Repeat repeat, OnChoice onChoice);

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
    Repeat _repeat;
    OnChoice _onChoice;
    std::vector<Ref<ScreenList>> _rows;
};
