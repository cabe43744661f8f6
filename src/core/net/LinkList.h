// The classroom server sends a list either plainly or inside an object, as its `source`.
#pragma once

#include "platform/data/Value.h"

// The list itself; no list when the value holds none.
[[nodiscard]] inline Value linkList(const Value &value) {
    return value.isList() ? value : value["source"];
}
