/*
 * Checks the marking of answers for the current papers (mark), for the legacy ones (markLegacy)
 * and for a whole paper (markPaper). The first two share a table of cases run by check, which
 * compares the verdict and the texts shown to the student. markPaper writes into the paper and its
 * questions, so the last two tests read their results from there.
 */
#include "review/ReviewMarking.h"

#include "platform/data/Json.h"
#include "support/Loop.h"

#include <gmock/gmock.h>

using enum ExamQuestion::Type;

namespace {

enum Verdict { Unanswered, Wrong, Right };

struct Case {
    ExamQuestion question;
    QString answer;
    Verdict verdict;
    QString shown; // the student's answer, "|", and the right one
};

// Each letter found in the given text becomes a right option, so "BD" makes B and D right out of A
// to D.
ExamQuestion choice(ExamQuestion::Type type, const QString &right) {
    ExamQuestion question{.question_type = type};
    for (const auto *letter : {"A", "B", "C", "D"})
        question.answers.push_back({letter, "", right.contains(letter), right.contains(letter) ? 1 : 0});
    return question;
}

Value json(const char *text) {
    return Json::parse(QString(text)).value();
}

// The legacy type numbers differ from those of ExamQuestion::Type but are kept in the same field,
// hence the cast.
ExamQuestion legacy(int type, std::optional<QString> correct) {
    return {.question_type = ExamQuestion::Type(type), .answerCorrect = std::move(correct)};
}

void check(const std::vector<Case> &cases, ReviewMarking::Mark (*mark)(const ExamQuestion &, const QString &)) {
    for (int row = 0; const auto &[question, answer, verdict, shown] : cases) {
        SCOPED_TRACE(row++);
        const auto got = mark(question, answer);
        EXPECT_EQ(got.isAnswered, verdict != Unanswered);
        EXPECT_EQ(got.right, verdict == Right);
        // Either side joins the single text with the list of blanks, so one string covers both
        // kinds of question. Where both are filled they run together: "y#@#xy/x" is the text
        // "y#@#x" and then the blanks y and x.
        EXPECT_EQ(got.answerShow + got.anwser1.join('/') + '|' + got.rightAnswer + got.anwser0.join('/'), shown);
    }
}

} // namespace

TEST(ReviewMarking, AQuestionIsRightOnlyAsAWhole) {
    const ExamQuestion blanks{.question_type = FillIn, .answers = {{"", "a&nbsp;1"}, {"", "b"}}};
    // Tags are turned into text, with <br/> and </br> becoming line breaks. The second blank
    // therefore reads "3\n4\n ", and an answer must have these breaks to be right, though its own
    // are left out when it is shown.
    const ExamQuestion marked{.question_type = FillIn, .answers = {{"", "<p>5</p>"}, {"", "3<br/>4</br>&nbsp;"}}};
    // As the paper reads it from the service, where a multiple choice may flag a right option with 2.
    const auto flagged = *ExamPaper::fromWebForm(json(R"({"questions": [{"question_type": 2, "answers": [
        {"answer_id": "A", "right_flag": 0}, {"answer_id": "B", "right_flag": 2}, {"answer_id": "C", "right_flag": 1}]}]})"))
                              ->questions.front();
    const ExamQuestion isTrue{.question_type = TrueFalse, .answers = {{"A", "对", true}, {"B", "错"}}};
    // Where a single choice has several right options, one is enough, and that one alone is shown
    // as right. A multiple choice needs the whole set in any order. Blanks are split at "#@#" and
    // go by position; blanks beyond the question's own are ignored, and separators alone count as
    // no answer. A line break at the end of an answer makes it wrong although it is not shown.
    check({{choice(Single, "C"), "C", Right, "C|C"},
           {choice(Single, "C"), "", Unanswered, "|C"},
           {choice(Single, "BC"), "B", Right, "B|B"},
           {choice(Single, "BC"), "A", Wrong, "A|BC"},
           {choice(Single, "C"), "A\n", Wrong, "A|C"},
           {choice(Multiple, "BD"), "D,B", Right, "D,B|B,D"},
           {choice(Multiple, "BD"), "B", Wrong, "B|B,D"},
           {choice(Multiple, "BD"), "B,D,E", Wrong, "B,D,E|B,D"},
           {choice(Multiple, "BD"), "B,D\r\n", Wrong, "B,D|B,D"},
           {flagged, "C,B", Right, "C,B|B,C"},
           {flagged, "C", Wrong, "C|B,C"},
           {blanks, "a 1#@#b#@#c", Right, "a 1/b|a 1/b"},
           {blanks, "b#@#a 1", Wrong, "b/a 1|a 1/b"},
           {blanks, "a 1#@#b\n", Wrong, "a 1/b|a 1/b"},
           {blanks, "a 1", Wrong, "a 1/|a 1/b"},
           {blanks, "#@#", Unanswered, "/|a 1/b"},
           {marked, "5#@#3\n4\n ", Right, "5/34 |5/3\n4\n "},
           {marked, "5#@#34 ", Wrong, "5/34 |5/3\n4\n "},
           {isTrue, "Y", Right, "对|对"},
           {isTrue, "N", Wrong, "错|对"},
           {{.question_type = Photo}, "p.jpg", Right, "p.jpg|"},
           {{.question_type = Photo}, "", Unanswered, "|"},
           {{.question_type = ExamQuestion::Type(9)}, "A", Wrong, "|"}},
          ReviewMarking::mark);
}

TEST(ReviewMarking, LegacyPapersHaveTheirOwnTypesAndRules) {
    // Here the order of a multiple choice counts, so "C,A" is wrong for "A,C", while blanks may be
    // filled in any order. One value cannot serve two blanks, however: x twice is wrong for "x;y".
    check({{legacy(1, "N"), "N", Right, "错|错"},
           {legacy(1, "N"), "Y", Wrong, "对|错"},
           {legacy(1, "Y;N"), "Y", Right, "对|对"},
           {legacy(2, "B"), "B", Right, "B|B"},
           {legacy(2, std::nullopt), "", Unanswered, "|"},
           {legacy(4, "A,C"), "C,A", Wrong, "C,A|A,C"},
           {legacy(3, "x;y"), "y#@#x", Right, "y#@#xy/x|x,yx/y"},
           {legacy(3, "x;y"), "x#@#x", Wrong, "x#@#xx/x|x,yx/y"},
           {legacy(5, std::nullopt), "p.jpg", Right, "p.jpg|"},
           {legacy(6, "A"), "A", Wrong, "|"}},
          ReviewMarking::markLegacy);
}

TEST(ReviewMarking, APaperKnowsItsRightScoreAndHowManyWereAnsweredAndRight) {
    const auto entry = [](int questionId, const char *answer) {
        return Value::record({{"questionId", questionId}, {"answer", answer}});
    };
    // Question 2 is answered wrongly, question 3 not at all, and entry 4 belongs to no question of
    // the paper. That leaves two answered, one right and a score of 1 * 1.5.
    const auto answers = Value::list({entry(1, "C"), entry(2, "A"), entry(4, "C")});
    ExamPaper paper;
    for (int id = 1; id <= 3; ++id) {
        auto question = make<ExamQuestion>(choice(Single, "C"));
        question->question_id = id;
        question->question_score = id * 1.5;
        question->grade = 10;
        paper.questions.push_back(question);
    }
    std::ignore = ReviewMarking::markPaper(paper, answers);
    EXPECT_EQ(paper.totalScore, 1.5);
    EXPECT_EQ(paper.rightSum, 1);
    EXPECT_EQ(paper.answerSum, 2);

    paper.isLegacy = true;
    for (const auto &question : paper.questions) {
        question->question_type = ExamQuestion::Type(2); // a legacy single choice
        question->answerCorrect = "C";
    }
    // The same paper is marked a second time and its sums start afresh: 10 and 1, not 11.5 and 2.
    std::ignore = ReviewMarking::markPaper(paper, answers);
    EXPECT_EQ(paper.totalScore, 10) << "a legacy question is worth its grade";
    EXPECT_EQ(paper.rightSum, 1);
}

TEST(ReviewMarking, AFillInQuestionKeepsTheBlanksAsTheyWereRead) {
    ExamPaper paper;
    paper.questions.push_back(make<ExamQuestion>(
        ExamQuestion{.question_id = 1, .question_type = FillIn, .answers = {{"", "<p>1<br>2</p>"}}}));
    // Marking replaces the markup of a blank by its plain text in the question itself, even where
    // there is no answer to mark.
    std::ignore = ReviewMarking::markPaper(paper, Value::list());
    EXPECT_EQ(paper.questions.front()->answers.front().answer_context, "1\n2");
}
