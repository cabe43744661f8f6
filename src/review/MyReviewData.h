// The past lessons as the student last saw them, so that the next visit to their list needs no request.
#pragma once

#include "platform/data/Value.h"

namespace MyReviewData {

// Empty unless they are those of the account that is logged in.
[[nodiscard]] Value::Items dataList();
void keep(int accountId, Value::Items lessons);

void cearCache();

} // namespace MyReviewData
