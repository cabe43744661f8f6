/*
 * Holds the current class record and edits its rights in place. Both setters turn their argument
 * into a stored number and share one helper, which writes and announces it only when it differs.
 */
#include "exams/ClassData.h"

EventDispatcher ClassData::Dis;
std::optional<ClassRecord> ClassData::Data;

namespace {

Value permissions() {
    return ClassData::Data ? ClassData::Data->permissions() : Value();
}

void store(const char *right, int value, const char *notice) {
    if (!permissions().isRecord() || permissions()[right] == value)
        return;
    // The record is a shared handle, so this write reaches the one inside `Data`.
    permissions().set(right, value);
    ClassData::Dis.dispatch(notice);
}

} // namespace

void ClassData::SetData(std::optional<ClassRecord> record) {
    Data = std::move(record);
}

void ClassData::cearCache() {
    Data.reset();
}

bool ClassData::getIMPower() {
    return permissions()[kChatRight] == 0;
}

void ClassData::setIMPower(int val) {
    store(kChatRight, val == 0 ? 0 : 1, IM_POWER_CHANGE);
}

bool ClassData::getMicPower() {
    return !(permissions()[kMicRight] == 0);
}

void ClassData::setMicPower(int val) {
    // 2 is stored as 0 and 3 as 1, so a 3 after a 1 announces nothing.
    store(kMicRight, val == 2 ? 0 : val == 3 ? 1 : val, MIC_POWER_CHANGE);
}

std::optional<int> ClassData::rightIn(const Value &frame, const QString &name) {
    for (const auto &item : frame.items()) {
        if (const auto text = item.toText(); text.contains(name))
            return Value(text.section('=', 1, 1)).toInt();
    }
    return std::nullopt;
}
