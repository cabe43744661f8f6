/*
 * Holds the list in an optional, so that a service without teachers (an empty list) differs from
 * no reply yet or a cleared cache.
 */
#include "teachers/OrderTeacherListData.h"

namespace {

std::optional<Value::Items> Data;
qreal Pos = 0;

} // namespace

void OrderTeacherListData::setData(Value::Items teachers) {
    Data = std::move(teachers);
}

const std::optional<Value::Items> &OrderTeacherListData::getData() {
    return Data;
}

void OrderTeacherListData::setPos(qreal position) {
    Pos = position;
}

qreal OrderTeacherListData::getPos() {
    return Pos;
}

void OrderTeacherListData::cearCache() {
    Data.reset();
    Pos = 0;
}
