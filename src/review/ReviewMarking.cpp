/*
 * Compares stored answers with a paper's right ones and prepares both as texts to show.
 * `markPaper` finds the answer to each question by id, sends it to `mark` or `markLegacy` and adds
 * up the totals. Those two choose a helper by question type and pass its result through `settled`,
 * which withdraws "right" from an empty answer. So the helpers need not look for empty answers
 * themselves.
 */
#include "review/ReviewMarking.h"

#include "exams/Marking.h"

#include <QSet>

using ReviewMarking::Mark;
using enum ExamQuestion::Type;

namespace {

const QString kYes = "对";
const QString kNo = "错";

// The values are compared with the number in `question_type` of a legacy paper, so their order
// must stay: they run from 1 for true or false to 5 for a photo.
enum LegacyType { kLegacyTrueFalse = 1, kLegacySingle, kLegacyFillIn, kLegacyMultiple, kLegacyPhoto };

// Order and repeats do not count: "C,A" equals "A,C", and so does "A,C,A".
bool haveSameItems(const QStringList &first, const QStringList &second) {
    return QSet(first.begin(), first.end()) == QSet(second.begin(), second.end());
}

QString judgement(const QString &answer) {
    return answer == "Y" ? kYes : answer == "N" ? kNo : QString();
}

// What was not answered is never right.
Mark settled(Mark mark, bool isAnswered) {
    mark.isAnswered = isAnswered;
    mark.right = mark.right && isAnswered;
    return mark;
}

// Any one of the right options will do. With A, B and C right, the answer B shows "AB" as the
// right text, up to the one chosen, while D is wrong and shows "ABC".
Mark singleChoice(const QStringList &right, const QString &answer) {
    const auto found = right.indexOf(answer);
    return {
        .right = found >= 0, .answerShow = answer, .rightAnswer = right.mid(0, found < 0 ? -1 : found + 1).join("")};
}

// Here, unlike elsewhere, every option whose flag is not 0 is one of the right ones.
QStringList rightOfMultiple(const ExamQuestion &question) {
    QStringList right;
    for (const auto &option : question.answers) {
        if (option.flagValue != 0)
            right << option.answer_id;
    }
    return right;
}

Mark multipleChoice(const QStringList &right, const QString &answer) {
    return {.right = haveSameItems(answer.split(','), right), .answerShow = answer, .rightAnswer = right.join(',')};
}

// The review reads a blank's right text as the page showed it: its breaks as line breaks, and no paragraphs.
QString cleanedContext(QString text) {
    for (const auto *lineBreak : {"<br>", "<br/>", "</br>"})
        text.replace(lineBreak, "\n");
    for (const auto *paragraph : {"<p>", "</p>", "<p/>"})
        text.remove(paragraph);
    return text.replace("&nbsp;", " ");
}

QStringList cleanedBlanks(const ExamQuestion &question) {
    QStringList blanks;
    for (const auto &option : question.answers)
        blanks << cleanedContext(option.answer_context);
    return blanks;
}

Mark fillIn(const QStringList &right, const QString &answer) {
    auto blanks = answer.split(ExamQuestion::kBlankSeparator);
    // Missing blanks become empty and surplus ones are dropped, so the student's list matches the
    // right one place by place.
    blanks.resize(right.size());
    // The comparison is exact and in order, and it comes before the loop takes the line breaks out
    // of the student's texts. Those are removed for display alone.
    Mark mark{.right = blanks == right, .anwser0 = right};
    for (auto &blank : blanks)
        mark.anwser1 << blank.remove('\n').remove('\r');
    return mark;
}

// Without an option flagged as right, the answer is wrong and no right text is shown. Otherwise
// the option's text is turned into Y or N for the comparison.
Mark trueFalse(const ExamQuestion &question, const QString &answer) {
    const auto option = std::ranges::find(question.answers, true, &AnswerOption::right_flag);
    if (option == question.answers.end())
        return {.answerShow = judgement(answer)};
    return {.right = answer == (option->answer_context == kYes ? "Y" : "N"),
            .answerShow = judgement(answer),
            .rightAnswer = option->answer_context};
}

// One matching entry is enough. If none matches, the last entry stays as the right text; with no
// entries the mark is not right. An entry other than "N" stands for yes.
Mark legacyTrueFalse(const QStringList &entries, const QString &answer) {
    Mark mark{.answerShow = judgement(answer)};
    for (const auto &entry : entries) {
        mark.rightAnswer = entry == "N" ? kNo : kYes;
        mark.right = mark.rightAnswer == mark.answerShow;
        if (mark.right)
            break;
    }
    return mark;
}

// Blanks may be in any order here, unlike in `fillIn`: "5#@#3" is right for the entries 3 and 5.
Mark legacyFillIn(const QStringList &entries, const QString &answer) {
    const auto blanks = answer.split(ExamQuestion::kBlankSeparator);
    return {.right = haveSameItems(blanks, entries),
            .answerShow = answer,
            .rightAnswer = entries.join(','),
            .anwser0 = entries,
            .anwser1 = blanks};
}

// A photo cannot be compared, so handing one in counts as right; `settled` takes that back if
// there is none.
Mark photo(const QString &answer) {
    return {.right = true, .answerShow = answer};
}

// Takes off one break at most. The pair is tested first, or its "\r" would stay behind.
void dropFinalBreak(QString &line) {
    if (line.endsWith("\r\n"))
        line.chop(2);
    else if (line.endsWith('\n'))
        line.chop(1);
}

// Applied after the comparison, so it changes the shown texts and not the verdict.
Mark withoutFinalBreaks(Mark mark) {
    dropFinalBreak(mark.answerShow);
    dropFinalBreak(mark.rightAnswer);
    return mark;
}

} // namespace

Mark ReviewMarking::mark(const ExamQuestion &question, const QString &answer) {
    const auto right = Marking::rightAnswers(question);
    const bool isAnswered = !answer.isEmpty();
    switch (question.question_type) {
    case Single: return withoutFinalBreaks(settled(singleChoice(right, answer), isAnswered));
    case Multiple: return withoutFinalBreaks(settled(multipleChoice(rightOfMultiple(question), answer), isAnswered));
    case FillIn:
        // An answer made up of separators alone, as "#@#" for two empty blanks, counts as not
        // answered. The removal works on a copy.
        return settled(fillIn(cleanedBlanks(question), answer),
                       !QString(answer).remove(ExamQuestion::kBlankSeparator).isEmpty());
    case TrueFalse: return withoutFinalBreaks(settled(trueFalse(question, answer), isAnswered));
    case Photo: return withoutFinalBreaks(settled(photo(answer), isAnswered));
    }
    return settled({}, isAnswered);
}

Mark ReviewMarking::markLegacy(const ExamQuestion &question, const QString &answer) {
    const auto correct = question.answerCorrect.value_or("");
    // Splitting an empty text would give one empty entry, which `legacyTrueFalse` would read as
    // yes. A question without a stored answer therefore gets an empty list.
    const auto entries = question.answerCorrect ? correct.split(';') : QStringList();
    const bool isAnswered = !answer.isEmpty();
    switch (int(question.question_type)) {
    case kLegacyTrueFalse: return settled(legacyTrueFalse(entries, answer), isAnswered);
    case kLegacySingle:
    case kLegacyMultiple:
        // The whole text must match, so for a multiple choice "C,A" is not "A,C".
        return settled({.right = answer == correct, .answerShow = answer, .rightAnswer = correct}, isAnswered);
    case kLegacyFillIn: return settled(legacyFillIn(entries, answer), isAnswered);
    case kLegacyPhoto: return settled(photo(answer), isAnswered);
    default: return settled({}, isAnswered);
    }
}

std::vector<Mark> ReviewMarking::markPaper(ExamPaper &paper, const Value &answers) {
    std::vector<Mark> marks;
    // Starting from zero lets a paper be marked again without doubling its totals.
    paper.totalScore = 0;
    paper.rightSum = paper.answerSum = 0;
    for (const auto &question : paper.questions) {
        const auto answer = Marking::entryWithId(answers, question->question_id)["answer"].toText();
        // The reference is good until the next `emplace_back`, and so is used within this round
        // only.
        const auto &made = marks.emplace_back(paper.isLegacy ? markLegacy(*question, answer) : mark(*question, answer));
        // The options' texts are cleaned for the page after marking; `mark` cleans its own copies.
        if (!paper.isLegacy && question->question_type == FillIn) {
            for (auto &option : question->answers)
                option.answer_context = cleanedContext(option.answer_context);
        }
        question->right = made.right;
        paper.answerSum += made.isAnswered;
        if (made.right) {
            paper.totalScore += paper.isLegacy ? question->grade : question->question_score;
            ++paper.rightSum;
        }
    }
    return marks;
}
