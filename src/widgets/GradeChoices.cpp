/*
 * Turns the app's stage, grade and subject data into label and value pairs for the filters, with
 * the id as the value, or for stages the position in the list.
 */
#include "widgets/GradeChoices.h"

#include "core/base/AppConfig.h"
#include "core/base/GradeData.h"
#include "core/base/SubjectData.h"

namespace {

FilterChoices named(const QList<int> &ids, QString (*nameOf)(int)) {
    FilterChoices choices;
    for (const int id : ids)
        choices.push_back({nameOf(id), id});
    return choices;
}

} // namespace

FilterChoices GradeChoices::stages() {
    FilterChoices choices{{"全部", kAllStages}};
    // The size is read before the entry goes in, and "全部" already holds 0, so the names get 1, 2,
    // 3 in the order of the array. Reordering that array changes what each value selects.
    for (const auto &name : AppConfig::PHASE_NAME_ARR)
        choices.push_back({name, int(choices.size())});
    return choices;
}

FilterChoices GradeChoices::gradesOf(int stage) {
    return named(AppConfig::GRADE_CONFIG.value(stage), GradeData::getNameById);
}

FilterChoices GradeChoices::subjectsListedBy(int gradeId) {
    return named(GradeData::getSubjectIds(gradeId), SubjectData::getNameById);
}

FilterChoices GradeChoices::subjectsFiledUnder(int gradeId) {
    FilterChoices choices;
    for (const auto &subject : SubjectData::getAllSubjectDataByGradeId(gradeId))
        choices.push_back({subject.name, subject.id});
    return choices.empty() ? subjectsListedBy(gradeId) : choices;
}
