// The step before a submission: the minutes left, how many questions are unanswered, and the answer card. It sends
// nothing itself. Its parameter is {data: the `QuestionList`, min: the minutes as text}.
#pragma once

#include "core/shell/View.h"
#include "exams/ExamQuestion.h"

class SureSubmitAnswerView final : public View {
public:
    static constexpr auto ModName = "SureSubmitAnswerView";

    static constexpr auto MIN_CHANGE = "min_change"; // from the opener: {min}
    static constexpr auto SUBMITBTN_CLICK = "submitbtn_click";
    static constexpr auto ANSWER_CARD_BOX_CLICK = "answer_card_click"; // {index: the question's number, from 1}
    static EventDispatcher Dis;

    explicit SureSubmitAnswerView(Value param);

    void init() override;
    void entered() override;

private:
    void showMinutes(const Value &time);
    void addCountLine();
    void addAnswerCard();

    void submit();
    void onSubmitExamBack(const Value &reply);

    QuestionList _questions;
    Ref<Node> _minutesLine;
};
