// A row of question numbers that scrolls sideways, with one of them chosen: at first, the first.
#pragma once

#include "exams/IndexQuestionBtn.h"
#include "widgets/Scroll.h"

class IndexStrip final : public Node {
public:
    static constexpr qreal kStride = 180; // less than a button's width, so that neighbouring hit areas overlap

    struct Entry {
        int number = 0;
        QRgb color = IndexQuestionBtn::kDefaultColor;
    };
    // When a tap moves the chosen button to the left edge, as far as the row's end allows: when the button's own box is
    // partly out of view, at every tap, or never.
    enum class Reveal { WhenHidden, Always, Never };
    // Where the row ends: at the last button's right edge, or one stride after the last button's left edge.
    enum class End { LastButton, Stride };

    // `onChosen` hears the position, from 0, of each newly chosen entry.
    IndexStrip(QSizeF size, const std::vector<Entry> &entries, Callback<int> onChosen,
               Reveal reveal = Reveal::WhenHidden, End end = End::LastButton);

    // Acts like a tap. A position outside the row is ignored.
    void choose(int position);
    void chooseNone();
    // Scrolls the least way that shows the button one stride wide: a button left of the view comes to its left edge,
    // one beyond it to its right edge.
    void bringIntoView(int position);

private:
    void onIndexBoxClick(int position);
    [[nodiscard]] qreal lastOffset() const;
    void scrollTo(qreal offset);

    Ref<Scroll> _scroll;
    std::vector<Ref<IndexQuestionBtn>> _buttons;
    Callback<int> _onChosen;
    Reveal _reveal;
    qreal _extent;
};
