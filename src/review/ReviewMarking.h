// The review's own marking of a past paper, in which a question is right or wrong as a whole.
#pragma once

#include "exams/ExamPaper.h"

namespace ReviewMarking {

struct Mark {
    bool isAnswered = false;
    bool right = false;
    // The student's answer and the right one as they are shown; of a photo question, the photo's file name.
    QString answerShow;
    QString rightAnswer;
    // The blanks of a fill-in question: the right ones, and the student's.
    QStringList anwser0;
    QStringList anwser1;
};

// `answer` is the text that the service holds: "B", "A,C", "3#@#5", "Y", "N" or a file name.
[[nodiscard]] Mark mark(const ExamQuestion &question, const QString &answer);
[[nodiscard]] Mark markLegacy(const ExamQuestion &question, const QString &answer);

// A mark for each question, from the service's [{questionId, answer}]. It also sets each question's `right`, and the
// paper's totals.
[[nodiscard]] std::vector<Mark> markPaper(ExamPaper &paper, const Value &answers);

} // namespace ReviewMarking
