// The way into a started lesson: it leaves any class that is still held, logs in on the classroom link, joins, loads
// the paper, starts the audio and opens the answering screen, the classroom or the result. A lost link leads back here.
#pragma once

#include "core/shell/View.h"
#include "exams/ClassRecord.h"

class ExamLoader;

class ClassCenterView final : public View {
public:
    static constexpr auto ModName = "ClassCenterView";

    // The parameter's `type`. The two short roads keep the class and its paper.
    enum class Road { Full, ToResult, BackToClass };

    explicit ClassCenterView(Value param);

    void init() override;
    void entered() override;
    void destory() override;

private:
    void openLink();
    void onLoggedIn();
    void join(const std::optional<ClassRecord> &record);
    void takeSeat();
    void askForLessonInfo();
    void onLessonInfo(const Value &frame);
    void onNoLessonInfo();
    void stopWorking();
    void leaveFor(const QString &screen, Value param = {});
    void giveUp();

    Road _road;
    Value _rejoining; // the lesson that the student was in, when a lost link has led here
    Ref<ExamLoader> _loader;
};
