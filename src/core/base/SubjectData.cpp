#include "core/base/SubjectData.h"

namespace {

std::map<int, Value> subjectsById;

} // namespace

const std::map<int, Value> &SubjectData::Dic = subjectsById;

void SubjectData::SetData(const Value &subjects) {
    for (const auto &subject : subjects.items())
        subjectsById[subject["id"].toInt()] = subject;
}

QString SubjectData::getNameById(int id) {
    return Dic.contains(id) ? Dic.at(id)["name"].toText() : "--";
}

QString SubjectData::getNameByIdWithAll(int id) {
    return id == -1 || id == 0 ? "不限" : getNameById(id);
}

std::vector<SubjectData::Subject> SubjectData::getAllSubjectDataByGradeId(int gradeId) {
    std::vector<Subject> subjects;
    for (const auto &[id, subject] : Dic) {
        if (subject["gradeId"] == gradeId)
            subjects.push_back({id, subject["name"].toText()});
    }
    return subjects;
}

void SubjectData::cearCache() {
    subjectsById.clear();
}
