/*
 * Binds a reusable row to one record at a time and reports its taps through the list.
 */
#include "widgets/ListRow.h"

#include "widgets/RecycledList.h"

ListRow::ListRow(QSizeF size, Separator separator) : ListRow(size, ListBoxOptions{.type = separator}) {}

ListRow::ListRow(QSizeF size, const ListBoxOptions &options)
    : ListBox(size.width(), size.height(), nullptr, options), _separator(options.type) {}

void ListRow::showRecord(const Value &record, int index, qreal height) {
    const bool isNewRecord = _data != record;
    // A press that began on the old record must not become a tap on the new one. Showing the same
    // record again leaves the press running.
    if (isNewRecord)
        cancelPress();
    _data = record;
    _index = index;
    setRowHeight(height);
    setSeparator(index == 0 && _separator == Separator::Top ? Separator::None : _separator);
    prepare(isNewRecord);
    showList();
}

void ListRow::tapped() {
    _list->dispatch(LIST_CLICK, _data);
}
