// The panel of a fill-in question: a page for each blank, turned by a swipe, under a header that counts them.
#pragma once

#include "exams/AnswerPanel.h"
#include "widgets/BaseText.h"
#include "widgets/Scroll.h"

class BlankPager : public AnswerPanel {
public:
    static constexpr qreal kHeight = 340;

protected:
    BlankPager(int blanks, Align headerAlign);

    [[nodiscard]] int blanks() const { return _blanks; }
    [[nodiscard]] Scroll &pager() const { return *_pager; }
    [[nodiscard]] const BaseText &header() const { return *_header; }
    // Where a page's content begins, under the header.
    [[nodiscard]] qreal pageTop() const;
    [[nodiscard]] Ref<Node> page(int index) const { return _pager->viewPort()->childAt(index); }

    // Slides one page on (1) or back (-1), if there is one.
    void turn(int direction);

private:
    void updateHeader();

    int _blanks;
    Ref<Scroll> _pager;
    Ref<BaseText> _header;
};
