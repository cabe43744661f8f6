// What the grade filters offer in their three columns: stages, the grades of a stage, the subjects of a grade.
#pragma once

#include <QString>

#include <vector>

struct FilterChoice {
    QString label;
    int value = 0;
};

using FilterChoices = std::vector<FilterChoice>;

namespace GradeChoices {

inline constexpr int kAllStages = 0;

// "全部" and the three stages. Their values are indexes into `AppConfig::GRADE_CONFIG`.
[[nodiscard]] FilterChoices stages();
[[nodiscard]] FilterChoices gradesOf(int stage);
// As the grade's record lists them.
[[nodiscard]] FilterChoices subjectsListedBy(int gradeId);
// Those whose own records name the grade, by ascending id. A subject that grades share can name only one of them, so
// a grade that no record names offers those that it lists.
[[nodiscard]] FilterChoices subjectsFiledUnder(int gradeId);

} // namespace GradeChoices
