// The answer string and the two markings that the device makes of a paper: the score that goes out with a submission,
// and the one that the result screen shows. Their rules differ in places, and neither gives marks for a photo.
#pragma once

#include "exams/ExamQuestion.h"

namespace Marking {

// "1~#B~#1^#2~#3#@#5~#3": the position, value and type of every question.
[[nodiscard]] QString answerString(const QuestionList &questions);
[[nodiscard]] double submissionScore(const QuestionList &questions);

// Takes the answers that the service holds, [{questionId, answer}], into the questions: entry i is the answer of
// question i, whatever id it names. An empty list changes nothing.
void takeAnswers(const QuestionList &questions, const Value &entries);
// The first of them for a question; undefined when there is none.
[[nodiscard]] Value entryWithId(const Value &entries, int questionId);

struct Result {
    double total = 0;
    double score = 0;
    QList<int> wrong; // positions, from 1
};
[[nodiscard]] Result countScore(const QuestionList &questions);

// What counts as right: the letters, `kTrue` or `kFalse`, or the text of each blank.
[[nodiscard]] QStringList rightAnswers(const ExamQuestion &question);
// A blank's right text without "<br>", and with spaces for "&nbsp;".
[[nodiscard]] QString plainBlank(QString text);
// Cut to one decimal, after the error of summing shares is taken out.
[[nodiscard]] QString scoreText(double score);

} // namespace Marking
