// A strip of equally wide tabs with an underline that glides to the chosen one.
#pragma once

#include "widgets/BaseText.h"

class BaseBtnGroup : public Node {
public:
    // When the underline has arrived at a tapped tab; of several quick taps only the last is reported.
    static constexpr auto BTN_CLICK = "btn_click";

    // Where the divider goes: in the strip's bottom row, where the underline covers it, or in the row just below.
    enum class LinePlace { Inside, Below };

    // `unLine` adds a divider along the bottom edge.
    explicit BaseBtnGroup(QSizeF size, bool unLine = false, LinePlace linePlace = LinePlace::Inside);

    // Shows the first tab as chosen, yet still reports a first tap on it.
    void setBtn(const QStringList &labels);
    // Chooses a tab as a tap would, but without the event.
    void setChoseByIndex(int index);
    // It changes with the tap, before the event.
    [[nodiscard]] int dealBoxIndex() const { return _dealBoxIndex.value_or(0); }

private:
    enum class Report { No, Yes };

    void choose(int index, Report report);
    void colourLabels();

    QSizeF _size;
    Ref<Node> _cells;
    Ref<Node> _underline;
    std::vector<Ref<BaseText>> _labels;
    std::optional<int> _dealBoxIndex;
};
