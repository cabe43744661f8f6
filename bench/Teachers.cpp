// The teachers tab with the longest list that the service sends, and the header of a teacher's page.
#include "Figure.h"

#include "platform/display/Stage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

constexpr size_t kTeachers = 9999;
constexpr int kSlideFrames = 20;

// The teachers are added before the login and the tap on the tab, so the app meets the full list
// from its first request on.
struct TeachersRig : StudentRig {
    TeachersRig() {
        auto &teachers = service.school().teachers;
        // Copies the list onto its own end until it is full, going on with the copies when the
        // first teachers are used up. Each copy gets its own id, from 100,000 upwards.
        for (size_t model = 0; teachers.size() < kTeachers; ++model) {
            auto &added = teachers.emplace_back(teachers[model]);
            added.id = 100'000 + int(model);
        }
        app.useDevice(Device::Profile::Android, kFullHd);
        app.logIn(sample::student);
        app.tap("老师");
    }

    // The frames that follow a quick flick, `times` times over.
    [[nodiscard]] Samples framesAfterFlicks(int times, int frames, const std::function<qreal(int flick)> &distance) {
        Samples all;
        for (int flick = 0; flick < times; ++flick) {
            app.press({540, 1100});
            // The whole distance is one move of 32 ms, which makes it a flick rather than a slow
            // drag. With -600 the finger goes from 1100 up to 500.
            app.moveTo({540, 1100 + distance(flick)}, 32ms);
            app.release();
            all += measureFrames(frames);
            // What is left of the motion runs out unmeasured, so that the next press meets a list
            // at rest.
            app.settle();
        }
        return all;
    }
};

// Without the driver, which would go on to wait for the head pictures.
void pressKey(int key, const QString &text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, {}, text);
    QCoreApplication::sendEvent(stage().window(), &event);
}

} // namespace

FIGURE(TeacherSearch) {
    TeachersRig rig;
    rig.app.tapNamed("search");
    // Even edits add one character and odd ones delete it, so the filter keeps switching between
    // the matches and all teachers, and the field is empty again after an even number of edits.
    const auto edits = measureFrames(200, [](int edit) {
        if (edit % 2 == 0)
            pressKey(Qt::Key_unknown, "峰");
        else
            pressKey(Qt::Key_Backspace);
    });
    rig.app.type("峰");
    // The typed character occurs in the second name and not in the first. If the list shows
    // otherwise, the edits timed above did no real filtering.
    if (rig.app.shows("王晓燕") || !rig.app.shows("赵海峰"))
        qFatal("The search has not followed the keys.");
    report("Search edit among 9,999 teachers, slowest", edits.percentile(100), "ms", 50);
}

FIGURE(TeacherFling) {
    TeachersRig rig;
    const auto frames = rig.framesAfterFlicks(10, 60, [](int) { return -600; });
    report("Fling through 9,999 teachers, 99 of 100 frames", frames.percentile(99), "ms", 8);
}

FIGURE(TeacherHeaderSlide) {
    TeachersRig rig;
    rig.app.tap(sample::teacher.name);
    rig.app.tap("直播");
    // The direction alternates, so each flick undoes the one before and the header has room to
    // slide again. 30 flicks of 20 frames give 600 samples.
    const auto frames = rig.framesAfterFlicks(30, kSlideFrames, [](int flick) { return flick % 2 == 0 ? -200 : 200; });
    report("Slide of a teacher's header, 99 of 100 frames", frames.percentile(99), "ms", 8);
}
