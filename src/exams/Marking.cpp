/*
 * Encodes a paper's answers for the service, reads stored ones back, and marks the paper in two
 * ways. `submissionScore` adds up `credit`; `countScore` adds up `verdict`, which uses `credit`
 * for some types and also tells whether the answer is wrong. Both compare with `rightAnswers`,
 * built anew from the options at each call. `takeAnswer` reads the values that `wireValue` writes,
 * so the two must change together.
 */
#include "exams/Marking.h"

#include "core/base/CommText.h"

#include <cmath>

using enum ExamQuestion::Type;

namespace {

constexpr auto kEntrySeparator = "^#";
constexpr auto kFieldSeparator = "~#";
constexpr double kScorePrecision = 1e6;

struct Verdict {
    double credit = 0;
    bool isWrong = false;
};

// A true/false question with an empty answer list goes out as an empty value, not as "N".
QString wireValue(const ExamQuestion &question) {
    if (question.question_type == TrueFalse && !question.answer.isEmpty())
        return question.answerText() == ExamQuestion::kTrue ? "Y" : "N";
    return question.answer.join(ExamQuestion::kBlankSeparator);
}

void takeAnswer(ExamQuestion &question, const QString &value) {
    switch (question.question_type) {
    case Single:
    case Multiple:
    case Photo: question.answer = {value}; break;
    // The split keeps empty parts, so a blank that was left open holds its place among the others.
    case FillIn: question.answer = value.split(ExamQuestion::kBlankSeparator); break;
    // Another value, such as an empty one, leaves the question's answer as it was.
    case TrueFalse:
        if (value == "Y" || value == "N")
            question.answer = {value == "Y" ? ExamQuestion::kTrue : ExamQuestion::kFalse};
    }
}

// Splitting an empty text would give one empty letter, which would count as a wrong choice; hence
// the empty list.
QStringList chosenLetters(const ExamQuestion &question) {
    return question.answerText().isEmpty() ? QStringList() : question.answerText().split(',');
}

QStringList sorted(QStringList texts) {
    texts.sort();
    return texts;
}

bool isRightChoice(const ExamQuestion &question) {
    return !question.answerText().isEmpty() && Marking::rightAnswers(question).contains(question.answerText());
}

// An equal share of the score for each given text that is among the right ones, in whatever place.
double shares(const ExamQuestion &question, const QStringList &given) {
    // With 6 points, three blanks and two hits the result is 6 * 2 / 3 = 4. Without right texts
    // nothing can hit, so the check for 0 also prevents a division by 0.
    const auto right = Marking::rightAnswers(question);
    const auto hits = std::ranges::count_if(given, [&](const QString &text) { return right.contains(text); });
    return hits == 0 ? 0 : question.question_score * double(hits) / double(right.size());
}

double credit(const ExamQuestion &question) {
    switch (question.question_type) {
    case Single:
    // The score is cut to a whole number here, 2.5 to 2; the types below keep their fractions.
    case TrueFalse: return isRightChoice(question) ? std::trunc(question.question_score) : 0;
    // One wrong letter voids the whole answer. With 4 points and A and B right, "A" gives 2 and
    // "A,C" gives 0. An empty choice passes `all_of` but has no hits, so it gives 0 too.
    case Multiple: {
        const auto right = Marking::rightAnswers(question);
        const auto chosen = chosenLetters(question);
        const auto isRight = [&](const QString &letter) { return right.contains(letter); };
        return std::ranges::all_of(chosen, isRight) ? shares(question, chosen) : 0;
    }
    case FillIn: return shares(question, question.answer);
    case Photo: break;
    }
    return 0;
}

Verdict verdict(const ExamQuestion &question) {
    const auto right = Marking::rightAnswers(question);
    switch (question.question_type) {
    case Single:
    case TrueFalse: return {credit(question), !isRightChoice(question)};
    case Multiple:
        // Sorting makes the order of the taps irrelevant: "B,A" matches A and B.
        if (sorted(right) == sorted(chosenLetters(question)))
            return {question.question_score, false};
        return {credit(question), true};
    // Texts beyond the number of blanks earn nothing, which keeps the credit within the score. The
    // credit ignores places but `isWrong` compares them: "5", "3" against "3", "5" gets full
    // credit and is still listed as wrong.
    case FillIn:
        return {shares(question, question.answer.mid(0, right.size())), question.answer.join(',') != right.join(',')};
    case Photo: return {0, question.answerText().isEmpty()};
    }
    return {};
}

} // namespace

QString Marking::answerString(const QuestionList &questions) {
    QStringList entries;
    for (const auto &question : questions) {
        entries << QStringList{QString::number(entries.size() + 1), wireValue(*question),
                               QString::number(int(question->question_type))}
                       .join(kFieldSeparator);
    }
    return entries.join(kEntrySeparator);
}

double Marking::submissionScore(const QuestionList &questions) {
    double score = 0;
    for (const auto &question : questions)
        score += credit(*question);
    return score;
}

Value Marking::entryWithId(const Value &entries, int questionId) {
    for (const auto &entry : entries.items()) {
        if (entry["questionId"] == questionId)
            return entry;
    }
    return {};
}

void Marking::takeAnswers(const QuestionList &questions, const Value &entries) {
    for (int index = 0; const auto &question : questions) {
        // The index moves on even past an entry without an answer, so that later questions still
        // meet their own entries.
        if (const auto answer = entries[index++]["answer"]; !answer.isNil())
            takeAnswer(*question, answer.toText());
    }
}

Marking::Result Marking::countScore(const QuestionList &questions) {
    Result result;
    for (int position = 1; const auto &question : questions) {
        const auto [credit, isWrong] = verdict(*question);
        result.total += question->question_score;
        result.score += credit;
        if (isWrong)
            result.wrong << position;
        ++position;
    }
    return result;
}

// Each option of a fill-in question is a blank, whatever its `right_flag`; elsewhere only flagged
// options count. The result keeps the options' order, on which the joined comparison in `verdict`
// depends.
QStringList Marking::rightAnswers(const ExamQuestion &question) {
    QStringList right;
    for (const auto &option : question.answers) {
        if (question.question_type == FillIn)
            right << plainBlank(option.answer_context);
        else if (option.right_flag && question.question_type == TrueFalse)
            right << (option.answer_context == "对" ? ExamQuestion::kTrue : ExamQuestion::kFalse);
        else if (option.right_flag)
            right << option.answer_id;
    }
    return right;
}

QString Marking::plainBlank(QString text) {
    return text.remove("<br>").replace("&nbsp;", " ");
}

// A sum of 2.9999999999 would be cut to 2.9; rounding to six decimals first makes it 3.
QString Marking::scoreText(double score) {
    return Comm::ScoreWithOnePoint(Value(std::round(score * kScorePrecision) / kScorePrecision).toText());
}
