/*
 * Keeps the rows in `_rows`, apart from the display tree. `setChoices` builds them, and
 * `mountRows` puts them into a fresh content node at every showing, so the rows and their chosen
 * state outlast the column's time off the stage. Taps and the public choosing methods all end in
 * `choose`, which moves the mark and then reports the choice.
 */
#include "widgets/FilterColumn.h"

FilterColumn::FilterColumn(const Look &look, Kind kind, OnChoice onChoice)
    : _size(look.area.size()), _colors(look.colors), _kind(kind), _onChoice(std::move(onChoice)) {
    setPos(look.area.topLeft());
    graphics().fillRect({{}, _size}, _colors.base);
    // A scroll is finished once it has left the stage, so every showing gets a new one.
    on(AddedToStage, this, &FilterColumn::mountRows);
    on(RemovedFromStage, this, [this] { removeChildren(); });
}

void FilterColumn::setChoices(const FilterChoices &choices) {
    _rows.clear();
    for (const auto &choice : choices) {
        const auto row = _kind == Kind::Chooser ? make<ScreenList>(_size.width(), choice, _colors)
                                                : make<FilterBoxItem>(_size.width(), choice, _colors);
        row->setY(ScreenList::kHeight * qreal(_rows.size()));
        // The handler gets a bare pointer, since a counted reference held by the row's own
        // listener would keep the row alive for good.
        row->on(ScreenList::LIST_CLICK, this, [this, row = row.get()] { choose(*row); });
        _rows.push_back(row);
    }
    // Off the stage nothing is mounted yet; the rows wait for `AddedToStage`.
    if (onStage())
        mountRows();
}

std::optional<FilterChoice> FilterColumn::chosen() const {
    const auto row = std::ranges::find_if(_rows, &ScreenList::isChosen);
    return row == _rows.end() ? std::nullopt : std::optional((*row)->choice());
}

void FilterColumn::chooseFirst() {
    if (!_rows.empty())
        choose(*_rows.front());
}

void FilterColumn::chooseValue(int value) {
    // Where several rows share a value, the first one is chosen; where none has it, the old choice
    // stands and nothing is reported.
    const auto row = std::ranges::find(_rows, value, [](const auto &each) { return each->choice().value; });
    if (row != _rows.end())
        choose(**row);
}

void FilterColumn::chooseLabel(const QString &label) {
    const auto row = std::ranges::find(_rows, label, [](const auto &each) { return each->choice().label; });
    if (row != _rows.end())
        choose(**row);
}

void FilterColumn::choose(ScreenList &row) {
    if (row.isChosen() && _kind == Kind::FilterBar)
        return;
    // All marks are set before the callback runs, so `chosen` already gives the new choice inside
    // it.
    for (const auto &each : _rows)
        each->setChose(each.get() == &row);
    _onChoice(row.choice());
}

void FilterColumn::mountRows() {
    removeChildren();
    const auto content = make<Node>();
    for (const auto &row : _rows)
        content->addChild(row);
    // Rows 300 high in a window of 500 get a touch area of 501.
    if (_kind == Kind::Chooser) // one unit taller than the window, which leaves it a way to go
        content->graphics().hitRect({0, 0, _size.width(), std::max(content->height(), _size.height() + 1)});
    else if (content->height() <= _size.height()) {
        addChild(content);
        return;
    }
    const auto scroll = make<Scroll>();
    scroll->setSize(_size.width(), _size.height());
    scroll->_canScrollToX = false;
    scroll->setViewPort(content);
    addChild(scroll);
}
