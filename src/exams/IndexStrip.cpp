/*
 * Lays numbered buttons out in a row that scrolls sideways and keeps at most one of them chosen.
 * Taps and `choose` both go through the button's own event, whose handler scrolls, clears the
 * other buttons and then tells the owner.
 */
#include "exams/IndexStrip.h"

#include <algorithm>

namespace {

constexpr qreal kButtonWidth = IndexQuestionBtn::kSize.width();

} // namespace

IndexStrip::IndexStrip(QSizeF size, const std::vector<Entry> &entries, Callback<int> onChosen, Reveal reveal, End end)
    : _scroll(make<Scroll>()), _onChosen(std::move(onChosen)), _reveal(reveal) {
    const auto count = qreal(entries.size());
    // Three entries take three strides with `End::Stride`, otherwise two strides and one button
    // width. An empty row is handled apart, as `count - 1` would make it negative.
    _extent = entries.empty() ? 0 : end == End::Stride ? kStride * count : kStride * (count - 1) + kButtonWidth;
    const auto row = make<Node>();
    const QRectF extent(0, 0, _extent, size.height());
    row->graphics().hitRect(extent);
    row->setClipRect(extent);
    for (const auto &entry : entries) {
        const int position = int(_buttons.size());
        const auto &button =
            _buttons.emplace_back(row->add<IndexQuestionBtn>(QString::number(entry.number), entry.color));
        button->setX(kStride * position);
        button->centreY(size.height());
        // The first button is chosen before its handler is attached, so the owner's callback does
        // not run for this initial choice.
        if (position == 0)
            button->setChose();
        // The position is captured, not `button`, which refers into a vector that may move its
        // elements as it grows.
        button->on(IndexQuestionBtn::BOX_CLICK, this, [this, position] { onIndexBoxClick(position); });
    }
    _scroll->setSize(size.width(), size.height());
    _scroll->setViewPort(row);
    // A row of no more buttons than its window has strides never moves, though the last one may overhang the edge.
    _scroll->_canScrollToX = kStride * count > size.width();
    _scroll->_canScrollToY = false;
    addChild(_scroll);
}

void IndexStrip::choose(int position) {
    // A position outside the row is ignored.
    if (position >= 0 && position < std::ssize(_buttons))
        _buttons[position]->setChose();
}

// The owner is not told. Afterwards any button, even the last one chosen, can report again.
void IndexStrip::chooseNone() {
    for (const auto &button : _buttons)
        button->unChose();
}

// Scrolls no further than needed. In a window three strides wide at offset 0, position 3 ends at
// four strides, so the offset becomes one stride.
void IndexStrip::bringIntoView(int position) {
    const qreal left = kStride * position;
    const qreal offset = _scroll->horizontalScrollPosition();
    if (left < offset)
        scrollTo(left);
    else if (left + kStride > offset + _scroll->width())
        scrollTo(left + kStride - _scroll->width());
}

qreal IndexStrip::lastOffset() const {
    // A row narrower than its window would give a negative limit, which `std::clamp` must not get
    // as its upper bound.
    return std::max(0.0, _extent - _scroll->width());
}

void IndexStrip::scrollTo(qreal offset) {
    if (!_scroll->_canScrollToX)
        return;
    _scroll->cancelGesture();
    _scroll->setHorizontalScrollPosition(std::clamp(offset, 0.0, lastOffset()));
}

void IndexStrip::onIndexBoxClick(int position) {
    const qreal left = kStride * position;
    const qreal offset = _scroll->horizontalScrollPosition();
    // This measures the button alone, while `bringIntoView` measures its whole stride.
    const bool isHidden = left < offset || left + kButtonWidth > offset + _scroll->width();
    if (_reveal == Reveal::Always || (_reveal == Reveal::WhenHidden && isHidden))
        scrollTo(left);
    for (const auto &button : _buttons) {
        if (button != _buttons[position])
            button->unChose();
    }
    // The callback comes last, when the row already shows the new choice.
    _onChosen(position);
}
