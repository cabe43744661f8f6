// What the student's and the guest's lesson detail share: loading the lesson's paper, the sheet that shows both, the
// way to the teacher and the way back. Each adds a bottom bar of its own. The parameter is a `LessonRecord`.
#pragma once

#include "core/shell/View.h"
#include "exams/ExamLoader.h"
#include "lessons/DetailBar.h"
#include "lessons/LessonRecord.h"

class LessonDetailBase : public View {
public:
    void init() override;
    void entered() override;
    void destory() override;

protected:
    struct Options {
        bool asGuest = false;
        QString teacherPage; // the screen's name
    };

    LessonDetailBase(QString modName, Value param, Options options);

    // Called once, when the paper has been loaded or has turned out to be unavailable.
    virtual void fillBar(DetailBar &bar) = 0;

    [[nodiscard]] const LessonRecord &lesson() const { return _lesson; }
    [[nodiscard]] bool loadError() const { return !_paper; }

private:
    void buildBody(const Ref<ExamPaper> &paper);
    void openTeacher();
    void goBack();

    Options _options;
    LessonRecord _lesson;
    Ref<ExamLoader> _loader;
    Ref<ExamPaper> _paper;
};
