// The list of all teachers, kept between visits to the teachers tab. A login leaves it; a logout clears it.
#pragma once

#include "platform/data/Value.h"

#include <optional>

namespace OrderTeacherListData {

void setData(Value::Items teachers);
// In the service's order; nothing before the first reply.
[[nodiscard]] const std::optional<Value::Items> &getData();

// Where the list last came to rest.
void setPos(qreal position);
[[nodiscard]] qreal getPos();

void cearCache();

} // namespace OrderTeacherListData
