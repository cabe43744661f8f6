#include "exams/IndexStrip.h"

namespace {

constexpr qreal kStride = 180; // less than a button's width, so that neighbouring hit areas overlap

} // namespace

IndexStrip::IndexStrip(QSizeF size, const std::vector<Entry> &entries, Callback<int> onChosen, Reveal reveal)
    : _scroll(make<Scroll>()), _onChosen(std::move(onChosen)), _reveal(reveal) {
    const auto row = make<Node>();
    const QRectF extent(0, 0, kStride * qreal(entries.size()), size.height());
    row->graphics().hitRect(extent);
    row->setClipRect(extent);
    for (const auto &entry : entries) {
        const int position = int(_buttons.size());
        const auto &button =
            _buttons.emplace_back(row->add<IndexQuestionBtn>(QString::number(entry.number), entry.color));
        button->centreIn({kStride * position, 0, kStride, size.height()});
        if (position == 0)
            button->setChose();
        button->on(IndexQuestionBtn::BOX_CLICK, this, [this, position] { onIndexBoxClick(position); });
    }
    _scroll->setSize(size.width(), size.height());
    _scroll->setViewPort(row);
    _scroll->_canScrollToY = false;
    addChild(_scroll);
}

void IndexStrip::choose(int position) {
    if (position >= 0 && position < std::ssize(_buttons))
        _buttons[position]->setChose();
}

void IndexStrip::chooseNone() {
    for (const auto &button : _buttons)
        button->unChose();
}

void IndexStrip::onIndexBoxClick(int position) {
    const qreal left = kStride * position;
    const qreal offset = _scroll->horizontalScrollPosition();
    const qreal lastOffset = kStride * qreal(_buttons.size()) - _scroll->width();
    const bool isHidden = left < offset || left + kStride > offset + _scroll->width();
    if (lastOffset > 0 && (isHidden || _reveal == Reveal::Always)) {
        const bool alignsRight = _reveal == Reveal::JustEnough && left > offset;
        _scroll->cancelGesture();
        _scroll->setHorizontalScrollPosition(alignsRight ? left + kStride - _scroll->width()
                                                         : std::min(left, lastOffset));
    }
    for (const auto &button : _buttons) {
        if (button != _buttons[position])
            button->unChose();
    }
    _onChosen(position);
}
