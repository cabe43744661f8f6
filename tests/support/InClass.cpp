#include "support/InClass.h"

#include "classroom/ListenView.h"

standin::Classroom &InClass::prepareLecture(standin::Service &service) {
    auto &room = standin::classroomOf(service, sample::currentClass);
    room.lesson().kind = standin::Lesson::Kind::Lecture;
    room.turnTo(1);
    return room;
}

void InClass::openTab(StudentDriver &app) {
    app.logIn(sample::student);
    app.tap("课堂");
}

void InClass::enter(StudentDriver &app) {
    openTab(app);
    app.tap("进入课堂");
    app.advance(2s); // the full progress ring shows for a moment
}

void InClass::tapInTopBar(StudentDriver &app, const QString &name) {
    // The first tap brings the hidden bar out; its buttons can be tapped by name only after that.
    app.tapAt({1000, 500});
    app.tapNamed(name);
}

Whiteboard &InClass::board() {
    if (auto *const classroom = ViewManager::find(ListenView::ModName)) {
        for (const auto &node : classroom->subtree()) {
            if (auto *const found = dynamic_cast<Whiteboard *>(node.get()))
                return *found;
        }
    }
    qFatal("No classroom is open.");
}
