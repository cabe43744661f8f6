/*
 * Lays out tabs of equal width and sends both taps and choices made by code through one method.
 * That method stores the index and recolours the labels at once, then glides the underline; only a
 * tap is reported, when the glide ends. New labels reset the choice and the underline.
 */
#include "widgets/BaseBtnGroup.h"

#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "platform/display/Tween.h"

namespace {

constexpr qreal kUnderlineHeight = 6;
constexpr auto kGlide = 300ms;

} // namespace

BaseBtnGroup::BaseBtnGroup(QSizeF size, bool unLine, LinePlace linePlace)
    : _size(size), _cells(add()), _underline(add()) {
    graphics().fillRect({{}, size}, StyleConfig::C0);
    // At a scale of 0.5 a pixel takes 2 units, so the line is 2 high; at a scale of 2 it stays 1.
    const qreal line = std::max(1.0, 1 / qorin::ScaleY); // a whole pixel, or it may vanish
    if (unLine) {
        const qreal top = linePlace == LinePlace::Inside ? size.height() - line : size.height();
        graphics().fillRect({0, top, size.width(), line}, StyleConfig::C5);
    }
    _underline->setY(size.height() - kUnderlineHeight);
    _underline->setTouchable(false);
}

void BaseBtnGroup::setBtn(const QStringList &labels) {
    _cells->removeChildren();
    _labels.clear();
    // Left unset instead of 0, or a first tap on the first tab would count as a repeat and be
    // dropped.
    _dealBoxIndex.reset();
    // A glide still under way would pull the underline off the start position set next.
    Tween::kill(_underline);
    _underline->setX(0);
    _underline->graphics().clear();
    if (labels.isEmpty())
        return;

    const qreal width = _size.width() / qreal(labels.size());
    for (int index = 0; index < labels.size(); ++index) {
        const auto cell = _cells->addAt({index * width, 0});
        cell->graphics().hitRect({0, 0, width, _size.height()});
        cell->on(PointerEvent::Click, this, [this, index] { choose(index, Report::Yes); });
        _labels.push_back(cell->add<BaseText>(labels[index], width, StyleConfig::F3, StyleConfig::C2, Align::Center));
        _labels.back()->centreY(_size.height());
    }
    _underline->graphics().fillRect({0, 0, width, kUnderlineHeight}, StyleConfig::C1);
    colourLabels();
}

void BaseBtnGroup::setChoseByIndex(int index) {
    choose(index, Report::No);
}

void BaseBtnGroup::choose(int index, Report report) {
    const auto cell = _cells->childAt(index);
    // Ignores an index without a cell, and the tab already chosen, which therefore sends no second
    // event.
    if (!cell || index == _dealBoxIndex)
        return;
    _dealBoxIndex = index;
    colourLabels();
    Tween::to(_underline, kGlide).x(cell->x()).then(this, [this, report] {
        if (report == Report::Yes)
            dispatch(BTN_CLICK);
    });
}

void BaseBtnGroup::colourLabels() {
    for (int index = 0; const auto &label : _labels)
        label->setColor(index++ == dealBoxIndex() ? StyleConfig::C1 : StyleConfig::C2);
}
