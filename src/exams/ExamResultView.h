// The student's paper of the running class, marked on the device. It waits for the teacher to turn to a question, and
// then hands over to the classroom. With the parameter {needInterToClass: true} the student has stepped out of the
// classroom, and its bar is the way back in.
#pragma once

#include "exams/ClassPaperView.h"

class BaseText;
class TopBar;

class ExamResultView final : public ClassPaperView {
public:
    static constexpr auto ModName = "ExamResultView";

    explicit ExamResultView(Value param);

private:
    void buildBars() override;
    void begin() override;
    void onTimeChange(int secondsLeft) override;
    [[nodiscard]] Ref<AnswerPanel> makePanel(const Ref<ExamQuestion> &question) override;

    void showScores(const QString &total, const QString &score, const QString &wrong);
    void onAnswersBack(const Value &answers);
    void addStateBar();
    void showStateText();
    [[nodiscard]] bool leadsBack() const;

    [[nodiscard]] Ref<AnswerPanel> makePhotoPanel(const Ref<ExamQuestion> &question);
    void fetchPhoto(const Ref<ExamQuestion> &question);
    void enlargePhoto();

    void onLessonInfo(const Value &frame);

    Ref<TopBar> _bar;
    Ref<BaseText> _totalLabel;
    Ref<BaseText> _scoreLabel;
    Ref<BaseText> _wrongLabel;
    Ref<BaseText> _stateLabel;
    Ref<Node> _photoLayer;
    bool _isQueryOpen = false;
};
