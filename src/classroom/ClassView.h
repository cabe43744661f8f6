// The classes tab: the student's next lesson, with the way into it, above the booked lessons by day. Opening it leaves
// any live class. With {autoInter: true} it enters a lesson that has started without waiting for a tap.
#pragma once

#include "classroom/ClassTab.h"
#include "exams/ClassRecord.h"

class RecycledList;

class ClassView final : public ClassTab {
public:
    static constexpr auto ModName = "ClassView";

    explicit ClassView(Value param) : ClassTab(ModName, std::move(param)) {}

    void init() override;
    void entered() override;
    void revealed() override;
    [[nodiscard]] StripHints stripHints() const override { return {.topStatus = _topStatus}; }

private:
    void queryPointData();
    void onBookedLessons(const Value &reply);
    void getClassData();
    void onClassStatus(const std::optional<ClassRecord> &record);

    void setPanel(Ref<Node> panel);
    void showNoLesson();
    void showLesson(const ClassRecord &record);
    void colorStrip();

    void enterClass();
    void openLesson(const Value &row);
    void cancelLessonUpdate();

    Value::Items _appointList;
    Ref<Node> _panel;
    Ref<RecycledList> _list;
    Owner _statusRequests;
    bool _topStatus = false;
};
