// What the journeys among the teachers' screens share.
#pragma once

#include "platform/display/TextField.h"
#include "support/AccountJourney.h"

class TeacherJourney : public AccountJourney {
protected:
    void openTeachersTab() {
        app.logIn(sample::student);
        app.tap("老师");
    }

    void pullToRefresh() { app.drag({540, 400}, {540, 900}); }

    void closeSearch() { app.tapAt({540, 1700}); }

    // Whether the label with this text, on the screen on show, has the look of something already opened.
    [[nodiscard]] static bool isGrey(const QString &text) {
        return std::ranges::any_of(ViewManager::top()->subtree(), [&](const Ref<Node> &node) {
            const auto *label = dynamic_cast<const TextField *>(node.get());
            return label && label->text() == text && label->format().color == StyleConfig::C4;
        });
    }

    [[nodiscard]] standin::Teacher &teacher() { return *service.school().teacher(sample::teacher.id); }
    [[nodiscard]] std::set<int> &follows() { return service.school().student(sample::student.id)->follows; }

    // Gives the sample teacher more lessons like the given one, named "练习 1", "练习 2" and so on.
    template <class Course>
    static void addLessons(std::deque<Course> &lessons, const Course &model, int count) {
        for (int number = 1; number <= count; ++number) {
            auto &lesson = lessons.emplace_back(model);
            lesson.id = model.id * 100 + number;
            lesson.name = QString("练习 %1").arg(number);
        }
    }
};
