/*
 * Keeps ticked records in a map keyed by identity; ticking one twice or unticking an absent one
 * changes nothing.
 */
#include "widgets/ListSelection.h"

#include <algorithm>

Value::Items ListSelection::among(const Value::Items &records) const {
    Value::Items chosen;
    std::ranges::copy_if(records, std::back_inserter(chosen), [this](const Value &record) { return contains(record); });
    return chosen;
}

void ListSelection::set(const Value &record, bool chosen) {
    // The key stays valid because the entry holds the record too.
    if (chosen)
        _chosen.emplace(record.identity(), record);
    else
        _chosen.erase(record.identity());
}
