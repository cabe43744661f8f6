/*
 * A table from grade id to raw record, filled by `SetData` and read by the lookups until
 * `cearCache` empties it.
 */
#include "core/base/GradeData.h"

namespace {

std::map<int, Value> gradesById;

} // namespace

void GradeData::SetData(const Value &grades) {
    // A repeated id replaces the earlier record, and grades absent from the list stay.
    for (const auto &grade : grades.items())
        gradesById[grade["ID"].toInt()] = grade;
}

const std::map<int, Value> &GradeData::getData() {
    return gradesById;
}

QString GradeData::getNameById(int id) {
    return gradesById.contains(id) ? gradesById.at(id)["name"].toText() : "--";
}

QList<int> GradeData::getSubjectIds(int id) {
    QList<int> ids;
    if (gradesById.contains(id)) {
        for (const auto &subject : gradesById.at(id)["subjects"].items())
            ids.append(subject["ID"].toInt());
    }
    return ids;
}

void GradeData::cearCache() {
    gradesById.clear();
}
