// An exam paper, read from either of the two forms in which the service sends one.
#pragma once

#include "exams/ExamQuestion.h"

struct ExamPaper {
    // From the `data` of a paper-information reply; null when that is absent or empty.
    [[nodiscard]] static Ref<ExamPaper> fromWebForm(const Value &data);
    // From the `jsonData` of PDU 1207, which carries the clips too; null when it has no list of questions.
    [[nodiscard]] static Ref<ExamPaper> fromLegacyForm(const Value &jsonData);

    // Takes a lesson's JSON list of explained question ids, and sets `processed` of every question by it.
    void setExplainedQuestions(const QString &json);

    QString paper_name;
    QuestionList questions;
    Value explainedQuestions = Value::list(); // the ids as the lesson lists them; empty when that was unreadable
    bool isLegacy = false;
    Value legacyAnswers; // the student's own, which come with a legacy paper: [{questionId, answer}]

    // What the review's marking found: the scores of the questions that are right, how many those are, and how many
    // were answered.
    double totalScore = 0;
    int rightSum = 0;
    int answerSum = 0;
};
