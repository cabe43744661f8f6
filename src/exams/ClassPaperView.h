// What the answering screen and the result screen have in common: the current paper of the class that the student is
// in, one question at a time with a panel under it, and a countdown. Without a class they lead to the classes tab.
#pragma once

#include "core/shell/View.h"
#include "exams/AnswerPanel.h"
#include "exams/ClassCountdown.h"
#include "exams/QuestionPager.h"

class ClassPaperView : public View {
public:
    void init() final;
    void entered() final;

protected:
    ClassPaperView(QString modName, Value param, ClassCountdown::Moment countsDownTo);

    // Before and after the entrance.
    virtual void buildBars() = 0;
    virtual void begin() = 0;
    virtual void onTimeChange(int secondsLeft) = 0;
    // Null for a question that has no panel.
    [[nodiscard]] virtual Ref<AnswerPanel> makePanel(const Ref<ExamQuestion> &question) = 0;

    [[nodiscard]] const ClassRecord &record() const { return _countdown->record(); }
    [[nodiscard]] const QuestionList &questions() const { return _questionData; }
    [[nodiscard]] QuestionPager &pager() const { return *_pager; }

    // Builds the clips with input locked, then shows the first question and starts the countdown. Pager and panel
    // share the height that the options give.
    void showQuestions(qreal top, PagerOptions options, const Callback<> &onShown = {});
    // Builds the current question's panel anew.
    void showPaper();
    // Raises the panel above its place, and shortens the pager above it.
    void liftPanel(qreal by, qreal shortenBy);

private:
    void removePanel();

    QuestionList _questionData;
    ClassCountdown::Moment _countsDownTo;
    Ref<ClassCountdown> _countdown;
    Ref<QuestionPager> _pager;
    Ref<Node> _panelSp;
    qreal _bottom = 0;
};
