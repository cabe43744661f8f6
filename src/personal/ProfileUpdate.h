// The service changes a profile only as a whole, so both editors send all of it with their one field replaced.
#pragma once

#include "platform/data/Value.h"

// The body of a profile update. A field that the account record lacks is left out.
[[nodiscard]] Value profileUpdate(const QString &field, const Value &newValue);
