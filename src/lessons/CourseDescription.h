// The description tab of a live or an on-demand lesson: the teacher, a table of facts and the introduction, in a window
// that scrolls.
#pragma once

#include "lessons/TeacherStrip.h"
#include "widgets/Scroll.h"

class CourseDescription final : public Node {
public:
    struct Fact {
        QString labelKey;
        QString value;
        QString unit; // in small print after the value
    };
    struct Content {
        TeacherSummary teacher;
        std::vector<Fact> facts; // two to a row
        QString introduction;
    };

    CourseDescription(const Content &content, qreal height);

    [[nodiscard]] Scroll &window() const { return *_window; }
    void setHeight(qreal height) override;

private:
    Ref<Scroll> _window;
    qreal _contentHeight = 0;
};
