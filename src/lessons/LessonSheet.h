// The content of a lesson detail: a header with the lesson's name, seats, time and price, and under it the description
// and the preview of the paper as two tabs. Dragging a tab upwards folds the header away; dragging down brings it back.
#pragma once

#include "exams/QuestionPager.h"
#include "lessons/CourseDescription.h"
#include "lessons/LessonRecord.h"

class LessonSheet final : public Node {
public:
    LessonSheet(const LessonRecord &lesson, const QuestionList &questions, qreal height, const Callback<> &onTeacher);

private:
    [[nodiscard]] qreal addHeader(const LessonRecord &lesson);
    void addDescription(const LessonRecord &lesson, const Callback<> &onTeacher);
    void addCatalogue(const QuestionList &questions);
    void showTab(int index);
    [[nodiscard]] qreal tabTop() const;
    [[nodiscard]] qreal tabHeight() const;
    void fitTabs();

    void beginDescriptionDrag();
    void decideDescriptionDrag(bool isDown);
    void handDragToDescription();
    [[nodiscard]] bool movesHeader(bool isDown) const { return isDown == _isCollapsed; }
    void toggleHeader(const Callback<> &then = {});

    qreal _height;
    Ref<Node> _panel;
    Ref<Node> _title;
    Ref<Node> _info;
    qreal _headerHeight;
    Ref<CourseDescription> _description;
    Ref<QuestionPager> _pager; // null without questions
    bool _isCollapsed = false;
};
