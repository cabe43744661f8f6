// The boxes of a single-choice, multiple-choice or true/false question. It shows the question's answer, and writes
// every change into it.
#pragma once

#include "exams/AnswerChoseBox.h"
#include "exams/AnswerPanel.h"
#include "exams/ExamQuestion.h"

class ChoicePanel final : public AnswerPanel {
public:
    explicit ChoicePanel(Ref<ExamQuestion> question);

private:
    void onKeepChoseOne(const AnswerChoseBox &tapped);
    void storeAllChosen();

    Ref<ExamQuestion> _question;
    std::vector<Ref<AnswerChoseBox>> _boxes;
};
