// The student's messages and the place in their list, kept so that the list reopens without a request.
#pragma once

#include "platform/data/Value.h"

#include <optional>

namespace MyMessageData {

// Of two records with the same id, the later one stays.
void setData(const Value &list);
// Newest first, and otherwise in the service's order. Nothing until a list has been stored.
[[nodiscard]] const std::optional<Value::Items> &getListData();

void setPos(qreal pos);
[[nodiscard]] qreal getPos();

void cearCache();

} // namespace MyMessageData
