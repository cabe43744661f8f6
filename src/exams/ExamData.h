// The one paper that the app is working with. `ExamLoader` fills it. Papers and questions are shared, so a screen that
// keeps its own can make it current again.
#pragma once

#include "exams/ExamPaper.h"

namespace ExamData {

// Null while there is none.
extern Ref<ExamPaper> Data;

// Makes the paper current, numbers its questions and takes the HTML tags out of its blanks' right texts.
void setData(Ref<ExamPaper> paper);
// Both are empty without a paper.
[[nodiscard]] QuestionList getQuestionList();
[[nodiscard]] Ref<ExamPaper> getExamData();

// Frees the paper's bytes and the clips that are on show, and leaves no paper current.
void clearData();
void cearCache();

} // namespace ExamData
