/*
 * Keeps the list and its position in file-level variables, so they outlive the screen that fills
 * them. `setData()` replaces the whole list and leaves the position alone; `cearCache()` resets
 * both.
 */
#include "personal/MyMessageData.h"

#include "personal/MessageRecord.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// No value means that nothing has been stored; an empty list is a stored answer and stops a new
// request.
std::optional<Value::Items> Data;
qreal Pos = 0;

double sortTime(const Value &record) {
    // A NaN would break the strict order that the sort needs. As 0, a record without a time goes
    // behind those with a positive one.
    const double time = MessageRecord(record).sendTime();
    return std::isnan(time) ? 0 : time;
}

} // namespace

void MyMessageData::setData(const Value &list) {
    auto &records = Data.emplace();
    QHash<QString, size_t> places;
    for (const auto &record : list.items()) {
        if (!record.isRecord())
            continue;
        const auto id = MessageRecord(record).id().toText();
        if (places.contains(id)) {
            // The later record takes the earlier one's place: ids 7, 8, 7 give the second 7, then
            // 8. The ids are compared as text, so a number and the same number as text are
            // duplicates.
            records[places[id]] = record;
        } else {
            places.insert(id, records.size());
            records.push_back(record);
        }
    }
    std::ranges::stable_sort(records, std::greater(), sortTime);
}

const std::optional<Value::Items> &MyMessageData::getListData() {
    return Data;
}

void MyMessageData::setPos(qreal pos) {
    Pos = pos;
}

qreal MyMessageData::getPos() {
    return Pos;
}

void MyMessageData::cearCache() {
    Data.reset();
    Pos = 0;
}
