// A row of a `RecycledList`. It builds its parts once, and shows whichever record the list gives it; what must survive
// scrolling, such as the read mark, belongs on the record.
#pragma once

#include "widgets/ListBox.h"

class RecycledList;

class ListRow : public ListBox {
public:
    // The first row of a list leaves out a separator along its top.
    explicit ListRow(QSizeF size, Separator separator = Separator::Bottom);
    ListRow(QSizeF size, const ListBoxOptions &options);

    [[nodiscard]] int index() const { return _index; }

protected:
    // Shows `_data`.
    virtual void showList() = 0;
    // The list has come to rest: the time to fetch pictures. It may come many times for one record.
    virtual void loadPictures() {}

    // Called before `showList`, and told whether the row has changed records.
    virtual void prepare(bool /*isNewRecord*/) {}
    // Dispatches `LIST_CLICK` on the list, with the record.
    void tapped() override;
    [[nodiscard]] RecycledList &list() const { return *_list; }

private:
    friend class RecycledList;

    void showRecord(const Value &record, int index, qreal height);

    RecycledList *_list = nullptr;
    Separator _separator;
    int _index = -1;
};
