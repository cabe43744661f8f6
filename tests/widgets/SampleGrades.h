// Fills the grade and subject tables. Every grade has three subjects, whose ids are its own followed by 1, 2 and 3.
#pragma once

#include "core/base/GradeData.h"
#include "core/base/SubjectData.h"

inline void loadSampleGrades() {
    int gradeId = 14;
    for (const auto *grade : {"一年级", "二年级", "三年级", "四年级", "五年级", "六年级", "初一", "初二", "初三",
                              "高一", "高二", "高三", "小升初", "中考", "高考"}) {
        auto subjects = Value::list();
        int id = gradeId * 10;
        for (const auto *subject : {"语文", "数学", "英语"}) {
            ++id;
            subjects.push(Value::record({{"ID", id}, {"id", id}, {"name", subject}, {"gradeId", gradeId}}));
        }
        SubjectData::SetData(subjects);
        GradeData::SetData(Value::list({Value::record({{"ID", gradeId++}, {"name", grade}, {"subjects", subjects}})}));
    }
}
