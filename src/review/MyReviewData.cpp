#include "review/MyReviewData.h"

#include "core/base/AccountData.h"

namespace {

int keptFor = 0;
Value::Items kept;

} // namespace

Value::Items MyReviewData::dataList() {
    return keptFor == AccountData::accountID() ? kept : Value::Items();
}

void MyReviewData::keep(int accountId, Value::Items lessons) {
    if (accountId != AccountData::accountID()) // the list closes after a logout has cleared the caches
        return;
    keptFor = accountId;
    kept = std::move(lessons);
}

void MyReviewData::cearCache() {
    kept.clear();
}
