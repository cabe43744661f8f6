/*
 * Lays out what the teacher writes for a question: the lines of the working, if there are any, and
 * the answer below them. handwriting() turns each line into strokes, which are gathered in writing
 * order, so a caller can draw them one at a time. A line it cannot write leaves an empty row.
 */
#include "standin/classroom/Solution.h"

#include "standin/classroom/Handwriting.h"
#include "standin/school/Sample.h"

namespace standin {
namespace {

constexpr QRgb kBlueInk = 0x1257C4;

// Clear of the stem, the figure and the options, and above the chat.
constexpr QPointF kWorkingCorner{830, 250};
constexpr double kLineHeight = 66;

// What the sample class's teacher writes before each answer.
const std::vector<QStringList> kFractionsWorking{{"1/8 × 3 = 3/8"},
                                                 {"1/4+1/4 = 1/2", "5/6-2/6 = 1/2"},
                                                 {"1/2 + 1/3", "= 3/6 + 2/6", "= 5/6"},
                                                 {"1/2+1/3 = 5/6 √", "1/2+1/3 = 2/5 ×"},
                                                 {"1 - 1/4 - 2/5", "= 15/20 - 8/20", "= 7/20"}};

} // namespace

// An answer in several parts is stored with "#@#" between them: "5#@#6" becomes "5, 6".
QString writtenAnswer(const Question &question) {
    if (question.type == QuestionType::TrueFalse)
        return question.answer == "Y" ? "√" : "×";
    return QString(question.answer).replace("#@#", ", ");
}

Value::Items solution(const Paper &paper, int page) {
    auto lines = paper.id == sample::fractionsPaper ? kFractionsWorking.at(page - 1) : QStringList();
    lines << writtenAnswer(paper.questions.at(page - 1));
    Value::Items strokes;
    auto corner = kWorkingCorner;
    for (const auto &line : lines) {
        // Compares addresses, not texts, so a line of working that reads the same as the answer
        // still gets blue ink.
        const auto written = handwriting(line, corner, &line == &lines.constLast() ? kRedInk : kBlueInk);
        strokes.insert(strokes.end(), written.begin(), written.end());
        corner.ry() += kLineHeight;
    }
    // Only an answer of one character is circled. The corner is already one line too low, hence
    // the subtraction. A glyph is 18 wide and 36 high and leans by about 2 at mid-height, which
    // puts its middle near (7, 18).
    if (lines.constLast().size() == 1)
        strokes.push_back(circleCommand(corner + QPointF(7, 18 - kLineHeight), 30, kRedInk));
    return strokes;
}

} // namespace standin
