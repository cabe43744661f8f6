// The replay of a long explanation, and a long list of past lessons.
#include "Figure.h"

#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "platform/display/Stage.h"
#include "support/Recordings.h"
#include "widgets/RecycledList.h"

namespace {

struct ReviewRig : StudentRig {
    ReviewRig() {
        app.useDevice(Device::Profile::Android, kFullHd);
        app.logIn(sample::student);
    }

    void play(int seconds, int strokes) {
        // The recording has to be served before the review opens and asks for it.
        Recordings::serve(service, seconds, strokes);
        Recordings::openReview(*this, sample::pastLesson);
        app.tap("播放");
    }
};

} // namespace

FIGURE(ReplaySeek) {
    ReviewRig rig;
    rig.play(100, 2100);
    rig.app.press({592, 1030});
    rig.app.moveTo({1380, 1030});
    // The release goes inside the single measured frame, because letting go of the bar is what
    // starts the seek. With one sample, percentile(100) is that sample.
    const auto frame = measureFrames(1, [&](int) { rig.app.release(); });
    // Without this check, a frame that came before the strokes were drawn would pass as a very
    // fast seek.
    if (Recordings::board().strokes().outlines().size() < 2000)
        qFatal("The seek has not drawn its strokes.");
    report("A seek shows a board of 2,000 strokes", frame.percentile(100), "ms", 100);
}

FIGURE(ReplayDrift) {
    ReviewRig rig;
    rig.play(620, 620);
    // 610.5 s is a little past ten minutes and still inside the 620 s recording, which has one
    // stroke a second on average.
    report("Strokes against sound after ten minutes", Recordings::driftAfter(rig.app, 610500ms), "s", 1);
}

FIGURE(PastLessonsScrolling) {
    ReviewRig rig;
    auto &school = rig.service.school();
    // Gives 999 copies, ids 10,000 to 10,998, made in turn from the five lessons that start at
    // pastLesson; all five must exist, since the result of the lookup is dereferenced.
    for (int id = 10'000; id < 10'999; ++id) {
        auto &lesson = school.lessons.emplace_back(*school.lesson(sample::pastLesson + id % 5));
        lesson.id = id;
        school.student(sample::student)->bookings.insert(id);
    }
    NavManager::pushOverBar("MyReviewList");
    rig.app.settle();
    // The cast to a reference throws if the first child of the top view is not the list, so a
    // changed layout cannot go unnoticed.
    auto &list = dynamic_cast<RecycledList &>(*ViewManager::top()->childAt(0));
    const auto frames = measureFrames(1000, [&](int frame) { list.scrollTo(frame * 60); });
    report("Scrolling 999 past lessons, 99 of 100 frames", frames.percentile(99), "ms", 8);
}
