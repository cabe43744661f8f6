// The screen on which the student answers the paper at the start of a class. It hands the paper in when the student
// confirms, or when the time is up.
#pragma once

#include "exams/ClassPaperView.h"
#include "exams/ExamSubmission.h"
#include "widgets/TopBar.h"

class AnswerView final : public ClassPaperView {
public:
    static constexpr auto ModName = "AnswerView";

    explicit AnswerView(Value param);

private:
    void buildBars() override;
    void begin() override;
    void onTimeChange(int secondsLeft) override;
    [[nodiscard]] Ref<AnswerPanel> makePanel(const Ref<ExamQuestion> &question) override;

    void drawProgress(double secondsLeft);
    [[nodiscard]] Ref<AnswerPanel> makeFillInPanel(const Ref<ExamQuestion> &question);
    [[nodiscard]] Ref<AnswerPanel> makePhotoPanel(const ExamQuestion &question);

    void onChosePickPhotoPlan();
    void onImageLoadComplete(ExamQuestion &question, const QImage &photo);
    void previewPhoto();
    void onChangePhoto();

    void onSubmitBtnClick();
    void onSubmitViewSubmitBtnClick();
    void onAnwserCardBoxClick(const Value &cell);
    void stopListeningToConfirmation();

    Ref<TopBar> _bar;
    Ref<BaseText> _timeLabel;
    Ref<Node> _progress;
    Ref<ExamSubmission> _submission;
    QString _showMin = "--";
};
