// A row of question numbers that scrolls sideways, with one of them chosen: at first, the first.
#pragma once

#include "exams/IndexQuestionBtn.h"
#include "widgets/Scroll.h"

class IndexStrip final : public Node {
public:
    struct Entry {
        int number = 0;
        QRgb color = IndexQuestionBtn::kDefaultColor;
    };
    // When the chosen button is moved to the left edge, as far as the row's end allows. `JustEnough` moves a hidden one
    // to the nearer edge.
    enum class Reveal { WhenHidden, Always, JustEnough };

    // `onChosen` hears the position, from 0, of each newly chosen entry.
    IndexStrip(QSizeF size, const std::vector<Entry> &entries, Callback<int> onChosen,
               Reveal reveal = Reveal::WhenHidden);

    // Acts like a tap. A position outside the row is ignored.
    void choose(int position);
    void chooseNone();

private:
    void onIndexBoxClick(int position);

    Ref<Scroll> _scroll;
    std::vector<Ref<IndexQuestionBtn>> _buttons;
    Callback<int> _onChosen;
    Reveal _reveal;
};
