/*
 * Builds one `ExamPaper` from either JSON form, so that later code works with a single question
 * list. Each form has its own reader for one record, and `questionsOf` runs the reader it is given
 * over the whole list. `setExplainedQuestions` marks questions that already exist, so it belongs
 * after the paper is built.
 */
#include "exams/ExamPaper.h"

#include "platform/data/Json.h"

#include <cmath>

namespace {

double scoreOf(const Value &score) {
    // One NaN or infinity would spoil every sum it enters, so such a score counts as 0.
    return std::isfinite(score.toNumber()) ? score.toNumber() : 0;
}

QByteArray bytesOf(const Value &numbers) {
    QByteArray bytes;
    bytes.reserve(numbers.size());
    // The list holds one number for each byte; 255 and -1 give the same byte.
    for (const auto &number : numbers.items())
        bytes.append(char(number.toInt()));
    return bytes;
}

ExamQuestion webQuestion(const Value &record) {
    ExamQuestion question{.question_id = record["question_id"].toInt(),
                          .question_type = ExamQuestion::Type(record["question_type"].toInt()),
                          .question_score = scoreOf(record["question_score"])};
    for (const auto &option : record["answers"].items()) {
        const int flag = option["right_flag"].toInt();
        // Only 1 sets `right_flag`. A 2 leaves it false, while `flagValue` still holds the 2.
        question.answers.push_back({option["answer_id"].toText(), option["answer_context"].toText(), flag == 1, flag});
    }
    return question;
}

ExamQuestion legacyQuestion(const Value &record) {
    const auto clip = bytesOf(record["dataSwf"]);
    const auto correct = record["answerCorrect"];
    return {.question_id = record["id"].toInt(),
            .question_type = ExamQuestion::Type(record["type"].toInt()),
            .grade = scoreOf(record["grade"]),
            .answerCorrect = correct.isNil() ? std::nullopt : std::optional(correct.toText()),
            .dataClip = clip,
            .dataClip_pad = clip};
}

// The questions keep the order of the records, and their `index` stays at its default of 0 here.
QuestionList questionsOf(const Value &records, ExamQuestion (*read)(const Value &)) {
    QuestionList questions;
    for (const auto &record : records.items())
        questions.push_back(make<ExamQuestion>(read(record)));
    return questions;
}

} // namespace

Ref<ExamPaper> ExamPaper::fromWebForm(const Value &data) {
    if (!data.isRecord() || data.size() == 0)
        return nullptr;
    return make<ExamPaper>(
        ExamPaper{.paper_name = data["paper_name"].toText(), .questions = questionsOf(data["questions"], webQuestion)});
}

Ref<ExamPaper> ExamPaper::fromLegacyForm(const Value &jsonData) {
    if (!jsonData["questions"].isList())
        return nullptr;
    return make<ExamPaper>(ExamPaper{.paper_name = jsonData["examName"].toText(),
                                     .questions = questionsOf(jsonData["questions"], legacyQuestion),
                                     .isLegacy = true,
                                     .legacyAnswers = jsonData["answers"]});
}

void ExamPaper::setExplainedQuestions(const QString &json) {
    const auto ids = Json::parse(json);
    // Unreadable text or JSON that is no list becomes an empty list, which clears `processed` on
    // every question.
    explainedQuestions = ids && ids->isList() ? *ids : Value::list();
    for (const auto &question : questions) {
        // Only numbers count as ids: the list [3, "4"] marks question 3 and not question 4. The
        // flag is assigned either way, so a second call replaces the marks of the first.
        question->processed = std::ranges::any_of(
            explainedQuestions.items(), [&](const Value &id) { return id.isNumber() && id == question->question_id; });
    }
}
