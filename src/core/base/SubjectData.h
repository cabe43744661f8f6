// The subjects of the service's configuration, by id. A record holds `id`, `name` and `gradeId`: a subject that is
// taught in several grades has a record for each.
#pragma once

#include "platform/data/Value.h"

#include <map>

namespace SubjectData {

struct Subject {
    int id = 0;
    QString name;

    bool operator==(const Subject &) const = default;
};

extern const std::map<int, Value> &Dic;

// Merges the list into the table.
void SetData(const Value &subjects);
// "--" for an unknown subject.
[[nodiscard]] QString getNameById(int id);
// The same, with "不限" for 0 and -1, which stand for any subject.
[[nodiscard]] QString getNameByIdWithAll(int id);
// By ascending id.
[[nodiscard]] std::vector<Subject> getAllSubjectDataByGradeId(int gradeId);
void cearCache();

} // namespace SubjectData
