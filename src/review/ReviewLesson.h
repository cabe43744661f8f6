// The paper of a past lesson with the student's answers marked, one question at a time, and the way into the replay of
// those that the teacher explained. Its parameter is the lesson's record.
#pragma once

#include "core/shell/View.h"
#include "lessons/LessonRecord.h"
#include "review/ReviewMarking.h"

class AnswerPanel;
class ExamLoader;
class QuestionPager;

class ReviewLesson final : public View {
public:
    static constexpr auto ModName = "ReviewLesson";

    explicit ReviewLesson(Value param);

    void init() override;
    void entered() override;

private:
    void onPaper(const Ref<ExamPaper> &paper);
    void takeAnswers(const Value &answers);
    void fetchPhotosFrom(size_t index);

    void addPaper();
    void addStatistics();
    void addPager();
    void addReplayButton(Node &page);
    void removePanel();
    void showPanel();
    [[nodiscard]] Ref<AnswerPanel> makePanel();
    [[nodiscard]] Ref<AnswerPanel> makePhotoPanel(const QImage &photo);

    void openReplay();
    void leave();

    LessonRecord _lesson;
    Ref<ExamLoader> _loader;
    Ref<ExamPaper> _paper;
    std::vector<ReviewMarking::Mark> _marks; // one for each question
    Ref<QuestionPager> _pager;
    Ref<AnswerPanel> _panel;
    Ref<Node> _photoLayer;
};
