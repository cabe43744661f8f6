/*
 * Shows a long array of records through a few rows that are bound anew as the list scrolls.
 * `layOut` turns the records and their heights into `_tops`, the running edges of the rows, and
 * `bindRows` searches it for the records that meet the window. A change of records or heights must
 * therefore lay out before it binds, as `redraw` does. The scroll's events drive the rest: a step
 * binds rows, and coming to rest loads pictures and may ask for the next page. Refresh and paging
 * then wait for the owner to answer with records or a failure.
 */
#include "widgets/RecycledList.h"

#include "core/base/Comm.h"
#include "core/base/qorin.h"
#include "platform/display/Stage.h"
#include "widgets/BitMapBtn.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qreal kNearEnd = 30;
constexpr QSizeF kBackTopSize(150, 150);
constexpr qreal kBackTopMargin = 30;
constexpr qreal kBackTopY = qorin::AppHeight * 4 / 5; // on the screen, wherever the list begins

// Empties the member before the node leaves its parent, so whatever the removal sets off finds it
// already gone.
void drop(Ref<Node> &node) {
    if (node)
        std::exchange(node, nullptr)->removeFromParent();
}

} // namespace

RecycledList::RecycledList(ListOptions options) : _options(std::move(options)), _scroll(make<Scroll>()) {
    _scroll->setSize(_options.size.width(), _options.size.height());
    _scroll->_canScrollToX = false;
    _scroll->_fastRun = _options.fastRun;
    _scroll->setViewPort(make<Node>());
    _body = _scroll->viewPort()->add();
    if (_options.refresh) {
        _refresh = add<PullToRefresh>(_scroll, _body, *_options.refresh);
        _refresh->on(REFRESH, this, [this] {
            if (_options.refreshClosesDelArea)
                closeDelArea();
            setEditing(false);
            if (_options.emptyAtRefresh == EmptyAtRefresh::Goes)
                drop(_emptyPanel); // the reply shows it again, if the list is still empty
            dispatch(REFRESH);
        });
    }
    // Added after the refresher, so that the list lies in front of its indicator.
    addChild(_scroll);
    _scroll->on(Scroll::EFFECT_START, this, &RecycledList::onPress);
    if (_options.scrollsPerPress) {
        _scroll->_canScrollToY = false;
        _scroll->viewPort()->on(PointerEvent::Press, this, &RecycledList::onContentPress);
        // Listens on the stage, because the finger may be lifted outside the list.
        stage().on(PointerEvent::Release, this, [this] { _scroll->_canScrollToY = false; });
    }
    _scroll->on(Scroll::EFFECT_SCROLL, this, &RecycledList::onScroll);
    _scroll->on(Scroll::EFFECT_END, this, &RecycledList::onRest);

    // One row is made ahead of the records to learn the usual height, which `layOut` takes when
    // `heightOf` is not set. It stays in `_rows` as the first spare.
    _rowHeight = _rows.emplace_back(newRow())->_mh;
    layOut();
}

Ref<ListRow> RecycledList::newRow() {
    auto row = _options.makeRow();
    row->_list = this;
    if (_options.scrollEndsTaps == ScrollEndsTaps::Always) {
        constexpr qreal kAnyWay = std::numeric_limits<qreal>::infinity();
        row->setTapLimits({.sidewaysPixels = kAnyWay, .scrollUnits = kAnyWay, .highlightUntilRelease = true});
    }
    return row;
}

void RecycledList::setHeight(qreal height) {
    _scroll->setHeight(height);
    showEmptyPanel();
    redraw();
}

void RecycledList::setHeader(Ref<Node> header, qreal height) {
    drop(_header);
    _header = _body->addChild(std::move(header));
    _headerHeight = height;
    showEmptyPanel();
    redraw();
}

void RecycledList::setEmpty(EmptyOptions options) {
    _empty = std::move(options);
    showEmptyPanel();
}

// The records.

void RecycledList::setRecords(Value::Items records, qreal position) {
    _records = std::move(records);
    _loaded = true;
    _swiped = {};
    _pageAsked = false;
    _editingGround = false;
    // An index of -1 frees the row. With its old index it could be taken as still bound during the
    // scroll events below, though another record now has that place.
    for (const auto &row : _rows)
        row->_index = -1;
    // Must come before `finish`, whose scroll event binds rows by `_tops`, and before `scrollTo`,
    // which clamps to the new extent.
    layOut();
    if (_refresh)
        _refresh->finish();
    scrollTo(position);
    recordsChanged();
}

void RecycledList::appendRecords(const Value::Items &page) {
    _records.insert(_records.end(), page.begin(), page.end());
    _loaded = true;
    _pageAsked = false;
    recordsChanged();
}

void RecycledList::removeRecords(const Value::Items &records) {
    ListSelection leaving;
    for (const auto &record : records)
        leaving.set(record, true);
    std::erase_if(_records, [&](const Value &record) { return leaving.contains(record); });
    recordsChanged();
}

void RecycledList::clear() {
    setRecords({});
    // `setRecords` has marked the list as loaded, which lets the empty panel show. Unsetting the
    // flag and running both steps again takes that back.
    _loaded = false;
    layOut();
    showEmptyPanel();
}

void RecycledList::refreshFailed() {
    if (_refresh)
        _refresh->fail();
}

// Leaves `_touched` as it is, so without armed pages a new request still needs a press made since
// the failed one.
void RecycledList::pageFailed() {
    _pageAsked = false;
}

void RecycledList::recordsChanged() {
    _editingGround = false;
    showEmptyPanel();
    redraw();
    dispatch(SELECT_CHANGE);
}

void RecycledList::redraw() {
    layOut();
    // A list under the finger may stand past its end; it is brought back only when nobody holds
    // it.
    if (!_scroll->_down && position() > lastPosition())
        scrollTo(lastPosition());
    bindRows(true);
    loadPicturesUnasked();
}

// Layout.

void RecycledList::layOut() {
    // With a header of 50, rows of 100 and a gap of 10, two records give 50, 160 and 270. There is
    // one entry more than there are records, so each row's height can be read from its neighbour.
    _tops.assign(1, _headerHeight);
    for (const auto &record : _records)
        _tops.push_back(_tops.back() + (_options.heightOf ? _options.heightOf(record) : _rowHeight) + _options.gap);
    const qreal over =
        _loaded && _records.empty() ? _options.emptyOverWindow.value_or(_options.overWindow) : _options.overWindow;
    _bodyHeight = std::max(_tops.back() + _options.roomBelowRows, _options.leastHeight.value_or(height() + over));
    const QRectF extent(0, 0, width(), _bodyHeight);
    const bool bare = !_options.background || (_options.bareWhenEmpty && _loaded && _records.empty())
                      || (_options.backgroundWhileEditing && !_editingGround);
    _body->graphics().clear().fillRect(extent, _options.background.value_or(0), bare ? 0 : 1);
    _body->setClipRect(extent); // what sticks out of a row must not count as content
    _scroll->update();
}

// Counts the body's shift for the refreshing strip as content. A short list with the default
// `overWindow` ends at 1, just enough to be scrolled.
qreal RecycledList::lastPosition() const {
    return _body->y() + _bodyHeight - height();
}

void RecycledList::showEmptyPanel() {
    // Built anew each time, because its size depends on the window and the header.
    drop(_emptyPanel);
    if (!_loaded || !_records.empty() || !_empty)
        return;
    const auto top = _options.emptyTop.value_or(_headerHeight);
    _emptyPanel = _body->addAt<EmptyPanel>({0, top}, QSizeF(width(), height() - top), *_empty);
    placeEmptyPanel();
}

void RecycledList::placeEmptyPanel() {
    // The panel is a child of the body, so the body's shift is taken off again: with a top of 50
    // and a shift of 120 it goes to -70.
    if (_emptyPanel && _options.emptyAtRefresh == EmptyAtRefresh::StaysInPlace)
        _emptyPanel->setY(_options.emptyTop.value_or(_headerHeight) - _body->y());
}

// Gives a row to every record that meets the window. A row stays with its record for as long as that is in view.
void RecycledList::bindRows(bool again) {
    const qreal top = position() - _body->y();
    // The records in view are `first` up to but without `last`. With tops 50, 160, 270 and a
    // window of 100 that starts at 170, `first` is 1 and `last` is 2, so only record 1 gets a row.
    // The search ranges leave out one end each, which keeps both indices between 0 and the count;
    // without records both are 0.
    const auto first = int(std::upper_bound(_tops.begin() + 1, _tops.end(), top) - _tops.begin()) - 1;
    const auto last = int(std::lower_bound(_tops.begin(), _tops.end() - 1, top + height()) - _tops.begin());

    std::vector<Ref<ListRow>> seats(size_t(std::max(0, last - first)));
    std::vector<Ref<ListRow>> spare;
    for (const auto &row : _rows) {
        if (row->_index >= first && row->_index < last)
            seats[size_t(row->_index - first)] = row;
        else
            spare.push_back(row);
    }

    for (int index = first; index < last; ++index) {
        auto &row = seats[size_t(index - first)];
        // While the list only scrolls, a seated row already shows its record. `again` forces the
        // binding after a change of records, ticks or the open delete area.
        if (row && !again)
            continue;
        // A row is made only when no spare is left, so `_rows` grows to the most that were ever
        // needed at once.
        if (!row && spare.empty()) {
            row = _rows.emplace_back(newRow());
        } else if (!row) {
            row = std::move(spare.back());
            spare.pop_back();
        }
        const auto at = size_t(index);
        row->setY(_tops[at]);
        // The gap is part of the distance between two tops, and the row gets its height without
        // it: 160 - 50 - 10 = 100.
        row->showRecord(_records[at], index, _tops[at + 1] - _tops[at] - _options.gap);
        if (!row->parent())
            _body->addChild(row);
    }

    // Rows left over leave the tree but stay in `_rows` for the next binding.
    for (const auto &row : spare) {
        row->_index = -1;
        row->removeFromParent();
    }
}

// Scrolling.

void RecycledList::scrollTo(qreal position) {
    _scroll->cancelGesture();
    _scroll->setVerticalScrollPosition(std::clamp(position, 0.0, lastPosition()));
    // Makes `onScroll` bind the rows for the new position at once.
    _scroll->dispatch(Scroll::EFFECT_SCROLL);
    loadPicturesUnasked();
}

bool RecycledList::isMoving() const {
    return _scroll->_down || Tween::isRunning(_scroll->viewPort().get());
}

void RecycledList::setRefreshEnabled(bool enabled) {
    if (_refresh)
        _refresh->setEnabled(enabled);
}

void RecycledList::onPress() {
    _touched = true;
    // A press that only stops a glide is followed by no `EFFECT_END`.
    stage().once(PointerEvent::Release, this, &RecycledList::loadPicturesUnasked);
}

// A press on a row leaves the decision to the row.
void RecycledList::onContentPress(const PointerEvent &event) {
    const auto *target = dynamic_cast<const Node *>(event.target());
    const bool onRow = std::ranges::any_of(_rows, [target](const Ref<ListRow> &row) { return row->contains(target); });
    if (!onRow)
        _scroll->_canScrollToY = true;
}

void RecycledList::onScroll() {
    // Scroll events also come without movement, as when the refresher shifts the body, so the
    // position is compared with that of the last event.
    const bool moved = std::exchange(_boundPosition, position()) != position();
    if (_options.scrollEndsTaps == ScrollEndsTaps::Always
        || (moved && _options.scrollEndsTaps == ScrollEndsTaps::WhenItMoves)) {
        for (const auto &row : _rows)
            row->endTap();
    }
    // Measured from the end of the rows, not of the body: with rows that end at 2000 and a window
    // of 1000, it arms beyond 970. Scrolling back does not disarm it.
    if (_options.armsNextPage && position() > 0 && position() > _tops.back() - kNearEnd - height())
        _pageArmed = true;
    placeEmptyPanel(); // the body moves for the refreshing strip between scroll events only
    bindRows(false);
    showBackTop(_options.backTopAfter && position() > *_options.backTopAfter * height());
    // The tween takes the offset of the content, which is the position negated.
    if (!_scroll->_down && position() > lastPosition())
        _scroll->resetTween(-lastPosition());
}

void RecycledList::onRest() {
    _scroll->viewPort()->setChildrenTakeInput(true); // a glide that `resetTween` cut short leaves them deaf
    loadPictures();
    askForNextPage();
}

void RecycledList::loadPictures() {
    // Rows that only pass by ask for no pictures; a later rest asks for those that are then in
    // view.
    if (isMoving())
        return;
    for (const auto &row : _rows) {
        if (row->parent())
            row->loadPictures();
    }
}

// Outside the end of a scroll.
void RecycledList::loadPicturesUnasked() {
    if (!_options.picturesAtScrollEnd)
        loadPictures();
}

void RecycledList::askForNextPage() {
    // Returns before the arming is used up, so a page armed during the edit mode is still asked
    // for afterwards.
    if (_editing || !hasListener(NEXT_PAGE))
        return;
    if (_options.armsNextPage) {
        if (!std::exchange(_pageArmed, false))
            return;
    } else {
        // An empty list is at its end wherever it rests, so a drag upward asks for the first page again.
        const bool atEnd = position() > 0 && position() > lastPosition() - kNearEnd;
        // An empty list with the default `overWindow` has its limit at 1 - 30 = -29, so there the
        // test for a position above 0 is what demands an upward drag.
        if (!atEnd || !_touched || _pageAsked)
            return;
    }
    // Both flags are set before the event, since a listener may answer at once and its answer must
    // not be overwritten.
    _touched = false;
    _pageAsked = true;
    dispatch(NEXT_PAGE);
}

void RecycledList::showBackTop(bool shown) {
    if (!shown)
        return drop(_backTop);
    if (!_backTop) {
        _backTop = add<BitMapBtn>("/res/global/bt_backtop.png", "/res/global/bt_backtop_pressed.png", kBackTopSize,
                                  BitMapBtn::Mode::Press, true);
        _backTop->setName("backTop");
        _backTop->on(PointerEvent::Click, this, [this] {
            // The scroll event takes this very button away through `showBackTop`, so nothing after
            // it may rely on `_backTop`.
            scrollTo(0);
            dispatch(BACK_TOP);
        });
    }
    // It stands at four fifths of the screen or the window, over whichever row lies there.
    const qreal top = _options.backTopPlace == BackTopPlace::Window
                          ? std::min(height() * 4 / 5, _tops.back() - height() / 5 - position())
                          : std::min(kBackTopY - Comm::PosToStageY(*this), height() - kBackTopSize.height());
    // In a window of 1000 with rows that end at 2000, `Window` gives 800 up to position 1000 and
    // 700 at 1100, so the button then moves up with the rows.
    _backTop->setPos(width() - kBackTopSize.width() - kBackTopMargin, top);
}

// Editing.

void RecycledList::setEditing(bool editing) {
    // Setting the mode it already has keeps the ticks and sends no event.
    if (std::exchange(_editing, editing) == editing)
        return;
    _selection.clear();
    _swiped = {};
    _editingGround = editing;
    layOut();
    bindRows(true);
    dispatch(SELECT_CHANGE);
}

void RecycledList::setSelected(const Value::Items &records, bool selected) {
    for (const auto &record : records)
        _selection.set(record, selected);
    bindRows(true);
    dispatch(SELECT_CHANGE);
}

void RecycledList::openDelArea(const Value &record) {
    // `_swiped` holds one record, so opening an area closes the one before it when the rows are
    // bound again.
    if (std::exchange(_swiped, record) == record)
        return;
    bindRows(true);
    dispatch(DEL_AREA_OPEN, record);
}

void RecycledList::closeDelArea() {
    // The exchange hands back the old record, so the rows are bound again only if an area was
    // open.
    if (!std::exchange(_swiped, {}).isUndefined())
        bindRows(true);
}
