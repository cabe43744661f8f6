// What the rows of a list showed of a record the first time, kept apart from the record. Rows are recycled, so a row
// that comes back to a record looks the memo up instead of working the value out again. Records are told apart by
// identity; the memo holds them, so an identity cannot pass to another record.
#pragma once

#include "platform/data/Value.h"

#include <unordered_map>

template <class T>
class RecordMemo {
public:
    // The kept value, made by `first` when the record has none yet.
    template <class F>
    [[nodiscard]] const T &of(const Value &record, F &&first) {
        auto found = _kept.find(record.identity());
        if (found == _kept.end())
            found = _kept.emplace(record.identity(), std::pair{record, T(first())}).first;
        return found->second.second;
    }
    void clear() { _kept.clear(); }

private:
    std::unordered_map<const void *, std::pair<Value, T>> _kept;
};
