/*
 * Checks how a paper is written out as one answer string, marked in two ways and filled again from
 * stored answers. A single helper builds the questions with both their flagged options and the
 * student's answer, so a case fits on one line. A paper holds references to its questions, which
 * lets a test change them through a const list and see the change in the next result.
 */
#include "exams/Marking.h"

#include <gmock/gmock.h>

namespace {

using enum ExamQuestion::Type;

// `right` holds the right letters, the text of the right true/false option, or the blanks' texts.
Ref<ExamQuestion> question(ExamQuestion::Type type, double score, const QStringList &right, QStringList answer = {}) {
    auto made =
        make<ExamQuestion>(ExamQuestion{.question_type = type, .question_score = score, .answer = std::move(answer)});
    // Each right text of a FillIn question becomes an option of its own, flagged right. The other
    // types get a fixed set, so an empty `right` leaves them without a right option.
    const auto options = type == FillIn      ? right
                         : type == TrueFalse ? QStringList{"对", "错"}
                                             : QStringList{"A", "B", "C", "D"};
    for (const auto &option : options)
        made->answers.push_back({option, option, right.contains(option)});
    return made;
}

Value entry(int questionId, Value answer) {
    return Value::record({{"questionId", questionId}, {"answer", std::move(answer)}});
}

TEST(Marking, AnswerStringNamesEveryQuestion) {
    const QuestionList paper{question(Single, 1, {}, {"B"}),       question(FillIn, 1, {}, {" 3^#", ""}),
                             question(TrueFalse, 1, {}, {"正确"}), question(TrueFalse, 1, {}, {"错误"}),
                             question(Multiple, 1, {}, {"A,C"}),   question(Photo, 1, {}, {"a.jpg"})};
    // Number, answer and type code make up a question, with ^# between questions and #@# between
    // blanks. Nothing is trimmed or escaped: the blanks " 3^#" and "" become " 3^##@#".
    EXPECT_EQ(Marking::answerString(paper), "1~#B~#1^#2~# 3^##@#~#3^#3~#Y~#4^#4~#N~#4^#5~#A,C~#2^#6~#a.jpg~#5");
    for (const auto &each : paper)
        each->answer.clear();
    EXPECT_EQ(Marking::answerString(paper), "1~#~#1^#2~#~#3^#3~#~#4^#4~#~#4^#5~#~#2^#6~#~#5");
}

TEST(Marking, BothMarkingsOfEachKindOfAnswer) {
    // A Multiple answer earns a share for each right letter and nothing once a wrong one is among
    // them: 6 marks over A, C and D give 4 for "A,D". A blank earns its share if its text is among
    // the right ones, so "5", "3" earns all 10 and is still wrong for its order.
    const struct {
        Ref<ExamQuestion> question;
        // Differs from the shown score in two cases: a right text in a blank too many counts only
        // here, and a Multiple question with neither right options nor an answer counts only
        // there.
        double submitted;
        double shown;
        // Does not follow from the score: an answered photo earns 0 and is not wrong.
        bool isWrong;
    } cases[] = {
        {question(Single, 2.5, {"B"}, {"B"}), 2, 2, false},
        {question(Single, 5, {"B"}, {"A"}), 0, 0, true},
        {question(Single, 5, {"B"}), 0, 0, true},
        {question(Multiple, 4, {"A", "C"}, {"C,A"}), 4, 4, false},
        {question(Multiple, 6, {"A", "C", "D"}, {"A,D"}), 4, 4, true},
        {question(Multiple, 4, {"A", "C"}, {"A,B"}), 0, 0, true},
        {question(Multiple, 4, {"A", "C"}, {""}), 0, 0, true},
        {question(Multiple, 4, {}), 0, 4, false},
        {question(FillIn, 10, {"3", "5"}, {"3", "5"}), 10, 10, false},
        {question(FillIn, 10, {"3", "5"}, {"5", "3"}), 10, 10, true},
        {question(FillIn, 10, {"3", "5"}, {"3", "3"}), 10, 10, true},
        {question(FillIn, 10, {"3", "5"}, {" 3", "5"}), 5, 5, true},
        {question(FillIn, 10, {"3"}, {"4", "3"}), 10, 0, true},
        {question(FillIn, 10, {"3&nbsp;c<br>m"}, {"3 cm"}), 10, 10, false},
        {question(FillIn, 10, {}), 0, 0, false},
        {question(TrueFalse, 2.5, {"错"}, {"错误"}), 2, 2, false},
        {question(TrueFalse, 3, {"对"}, {"错误"}), 0, 0, true},
        {question(Photo, 10, {}, {"a.jpg"}), 0, 0, false},
        {question(Photo, 10, {}, {""}), 0, 0, true},
        {question(ExamQuestion::Type(9), 10, {"A"}, {"A"}), 0, 0, false},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(&each - cases);
        const auto result = Marking::countScore({each.question});
        EXPECT_EQ(Marking::submissionScore({each.question}), each.submitted);
        EXPECT_EQ(result.score, each.shown);
        EXPECT_EQ(result.total, each.question->question_score);
        // Wrong questions are listed by their number in the paper, counted from 1.
        EXPECT_EQ(result.wrong, each.isWrong ? QList{1} : QList<int>());
    }
}

TEST(Marking, ScoresAreCutWithoutTheErrorOfSumming) {
    // One of two blanks is right, which gives 0.1. Ten of these add up to slightly less than 1 in
    // binary, and a plain cut would show 0.9.
    const QuestionList tenths(10, question(FillIn, 0.2, {"x", "y"}, {"x", ""}));
    EXPECT_EQ(Marking::scoreText(Marking::submissionScore(tenths)), "1");
    EXPECT_EQ(Marking::scoreText(7.25), "7.2");
    EXPECT_EQ(Marking::scoreText(14.0 / 3), "4.6");
}

TEST(Marking, StoredAnswersGoByPositionWhateverIdTheyName) {
    const QuestionList paper{question(Single, 1, {}, {"A"}), question(FillIn, 1, {}),
                             question(TrueFalse, 1, {}, {"正确"})};
    // The ids differ from the positions, so an answer placed by id would end up elsewhere.
    for (int id = 11; const auto &each : paper)
        each->question_id = id++;

    // A null or empty stored answer leaves the question's own in place, while "3#@#" is split into
    // two blanks, the second empty.
    Marking::takeAnswers(paper, Value::list({entry(0, {}), entry(0, "3#@#"), entry(0, "")}));
    EXPECT_EQ(Marking::answerString(paper), "1~#A~#1^#2~#3#@#~#3^#3~#Y~#4");
    EXPECT_EQ(paper[1]->answer, (QStringList{"3", ""}));

    // Id 13 belongs to the third question, yet "N" goes to the first because it stands first in
    // the list. The third has no entry and keeps its answer.
    Marking::takeAnswers(paper, Value::list({entry(13, "N"), entry(11, "C")}));
    Marking::takeAnswers(paper, {});
    EXPECT_EQ(Marking::answerString(paper), "1~#N~#1^#2~#C~#3^#3~#Y~#4");
}

} // namespace
