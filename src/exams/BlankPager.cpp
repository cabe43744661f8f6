#include "exams/BlankPager.h"

namespace {

constexpr qreal kHeaderTop = 32;
constexpr qreal kLeftHeaderInset = 40; // a header set to the left; a centred one spans the panel
constexpr auto kTurnTime = 500ms;
constexpr qreal kPageGap = 68; // from the top of the panel to a page's content, less the header

} // namespace

BlankPager::BlankPager(int blanks, Align headerAlign)
    : AnswerPanel(kHeight, StyleConfig::C6, 1), _blanks(blanks), _pager(make<Scroll>()) {
    const qreal width = area().width();
    const auto pages = make<Node>();
    pages->graphics().hitRect({0, 0, std::max(blanks, 1) * width - 1, kHeight});
    for (int index = 0; index < blanks; ++index)
        pages->addAt({index * width, 0});
    _pager->setSize(width, kHeight);
    _pager->setViewPort(pages);
    _pager->pageScrollingEnabled = true;
    _pager->_canScrollToY = false;
    _pager->on(Scroll::EFFECT_END, this, &BlankPager::updateHeader);
    addChild(_pager);

    const qreal inset = headerAlign == Align::Left ? kLeftHeaderInset : 0;
    _header =
        addAt<BaseText>({inset, kHeaderTop}, "", width - 2 * inset, StyleConfig::F3, StyleConfig::C1, headerAlign);
    updateHeader();
    _header->fitHeight();
}

qreal BlankPager::pageTop() const {
    return kPageGap + _header->height();
}

void BlankPager::turn(int direction) {
    const int next = _pager->page() + direction;
    if (next < 0 || next >= _blanks)
        return;
    _pager->setPage(next);
    setChildrenTakeInput(false);
    Tween::to(_pager->viewPort(), kTurnTime).x(-next * area().width()).then(this, [this] {
        setChildrenTakeInput(true);
        _pager->viewPort()->setChildrenTakeInput(true); // the slide may have cut a swipe's snap short
        updateHeader();
    });
}

void BlankPager::updateHeader() {
    _header->setText(QString("第%1/%2空").arg(_pager->page() + 1).arg(_blanks));
}
