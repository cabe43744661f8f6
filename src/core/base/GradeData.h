// The school grades of the service's configuration, by id. A record holds `ID`, `name` and `subjects`.
#pragma once

#include "platform/data/Value.h"

#include <QList>

#include <map>

namespace GradeData {

// Merges the list into the table.
void SetData(const Value &grades);
[[nodiscard]] const std::map<int, Value> &getData();
// "--" for an unknown grade.
[[nodiscard]] QString getNameById(int id);
// The subjects taught in the grade, in the service's order; none for an unknown grade.
[[nodiscard]] QList<int> getSubjectIds(int id);
void cearCache();

} // namespace GradeData
