/*
 * Takes a class record out of a status reply and sorts the class by kind.
 */
#include "exams/ClassRecord.h"

std::optional<ClassRecord> ClassRecord::fromReply(const Value &reply) {
    const auto list = reply["jsonData"]["pduData"];
    return list.isList() && list.size() > 0 ? std::optional(ClassRecord(list)) : std::nullopt;
}

ClassRecord::Kind ClassRecord::kind() const {
    const auto kind = _list[8];
    // Text or a missing entry stops here and is never compared with 0.
    if (!kind.isNumber())
        return Kind::Unknown;
    return kind == 0 || kind == 1 ? Kind::Exam : kind == 2 ? Kind::Lecture : Kind::Unknown;
}
