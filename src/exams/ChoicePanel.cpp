/*
 * Lays out the option boxes of a question and stores what is tapped. The boxes start from the
 * stored answer, and each tap writes the whole answer anew from their state. A single choice is
 * stored as a list of one label, a multiple one as one text of letters joined by commas, the form
 * that the constructor splits again.
 */
#include "exams/ChoicePanel.h"

#include "core/base/LanguageManager.h"

using enum ExamQuestion::Type;

namespace {

const QStringList CHOSE_ANSWER_ARR{"A", "B", "C", "D", "E", "F", "G", "H"};

constexpr int kColumns = 4;
constexpr qreal kTwoRowHeight = 320;
constexpr qreal kOneRowTop = 50;
constexpr qreal kTwoRowTop = 35;
constexpr qreal kRowStride = 150;
constexpr qreal kLetterLeft = 40;
constexpr qreal kLetterStride = 250;
constexpr qreal kWideLeft = 195;
constexpr qreal kWideStride = 440;

QStringList labelsOf(const ExamQuestion &question) {
    // Looked up once, at the first call. For a true/false question these labels are also what is
    // stored as the answer.
    static const QStringList RW_ANSWER_ARR{LanguageManager::getString("AnswerViewRightChoseBoxTxt"),
                                           LanguageManager::getString("AnswerViewWrongChoseBoxTxt")};
    // Only the number of `answers` counts here: three give A, B and C, and more than eight still
    // give eight boxes.
    return (question.question_type == TrueFalse ? RW_ANSWER_ARR : CHOSE_ANSWER_ARR)
        .mid(0, std::ssize(question.answers));
}

bool takesTwoRows(const ExamQuestion &question) {
    return labelsOf(question).size() > kColumns;
}

QPointF placeOf(const ExamQuestion &question, int index) {
    if (question.question_type == TrueFalse)
        return {kWideLeft + kWideStride * index, kOneRowTop};
    // In two rows, index 5 falls in row 1, column 1, and so at x = 40 + 250 = 290 and y = 35 + 150
    // = 185.
    const auto [row, column] = std::div(index, kColumns);
    return {kLetterLeft + kLetterStride * column, takesTwoRows(question) ? kTwoRowTop + kRowStride * row : kOneRowTop};
}

} // namespace

ChoicePanel::ChoicePanel(Ref<ExamQuestion> question)
    : AnswerPanel(takesTwoRows(*question) ? kTwoRowHeight : kChoiceHeight), _question(std::move(question)) {
    const auto kind = _question->question_type == TrueFalse ? AnswerChoseBox::Kind::Wide : AnswerChoseBox::Kind::Letter;
    const auto chosen = _question->answerText().split(',');
    for (const auto &label : labelsOf(*_question)) {
        const auto box = addAt<AnswerChoseBox>(placeOf(*_question, int(_boxes.size())), label, kind);
        _boxes.push_back(box);
        // Whole labels are compared, and marking a box raises no event, so restoring an answer
        // does not store it again.
        if (chosen.contains(label))
            box->setChose();
        for (const auto *type : {AnswerChoseBox::CHOSE, AnswerChoseBox::UN_CHOSE}) {
            if (_question->question_type == Multiple)
                box->on(type, this, &ChoicePanel::storeAllChosen);
            else
                box->on(type, this, [this, box = box.get()] { onKeepChoseOne(*box); });
        }
    }
}

// A tap on the box already chosen has just cleared it, which leaves the question with an empty
// answer. The other boxes are cleared silently, so this handler does not set itself off again.
void ChoicePanel::onKeepChoseOne(const AnswerChoseBox &tapped) {
    for (const auto &box : _boxes) {
        if (box.get() != &tapped)
            box->unChose();
    }
    _question->answer = tapped.isChosen() ? QStringList{tapped.answer()} : QStringList();
}

void ChoicePanel::storeAllChosen() {
    QStringList letters;
    // The letters follow the order of the boxes, not of the taps: C and then A is stored as "A,C".
    for (const auto &box : _boxes) {
        if (box->isChosen())
            letters << box->answer();
    }
    _question->answer = {letters.join(',')};
}
