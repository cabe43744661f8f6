// The records ticked in a list's edit mode. Records are told apart by identity, so a tick follows its record through
// scrolling, sorting and filtering.
#pragma once

#include "platform/data/Value.h"

#include <unordered_map>

class ListSelection {
public:
    [[nodiscard]] bool contains(const Value &record) const { return _chosen.contains(record.identity()); }
    // Those of the records that are ticked, in their order.
    [[nodiscard]] Value::Items among(const Value::Items &records) const;

    void set(const Value &record, bool chosen);
    void clear() { _chosen.clear(); }

private:
    // Holding the record keeps its identity from going to another one.
    std::unordered_map<const void *, Value> _chosen;
};
