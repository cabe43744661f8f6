// The on-demand list with a thousand lessons: flinging it, and adding a page.
#include "Figure.h"

#include "support/Lists.h"

namespace {

constexpr int kLessons = 1000;
constexpr int kPageSize = 20;
constexpr int kFramesPerFling = 60;

// The list is its own source: the copies appended become models for later ones, so it must hold at
// least one lesson. With 3 lessons and a total of 5, lessons 0 and 1 are copied as 100000 and
// 100001.
void addLessons(standin::School &school, int total) {
    for (size_t model = 0; std::ssize(school.demandLessons) < total; ++model) {
        auto lesson = school.demandLessons[model];
        lesson.id = 100'000 + int(model);
        lesson.isPublic = true;
        school.demandLessons.push_back(lesson);
    }
}

// The finger moves down, which scrolls back towards the start; loading has left the list at its
// end.
void fling(AppDriver &app) {
    app.press({540, 600});
    app.moveTo({540, 1500}, 64ms);
    app.release();
}

} // namespace

FIGURE(LongDemandList) {
    StudentRig rig;
    // Two pages beyond the thousand, so there is still one to fetch when the next page is timed.
    addLessons(rig.service.school(), kLessons + 2 * kPageSize);
    rig.app.useDevice(Device::Profile::Android, kFullHd);
    rig.app.logIn(sample::student);
    rig.app.push("DemandListView");
    auto &list = listOnShow();
    while (list.count() < kLessons)
        dragPastEnd(rig.app);

    const int loaded = list.count();
    // Holds the reply back until the drag is over, so that the drag's own frames stay out of the
    // sample.
    rig.service.failNext("/rest/lesson/list", standin::Fault::hang());
    dragPastEnd(rig.app);
    rig.service.release();
    const auto turns = measureTurnsUntil([&] { return list.count() > loaded; });
    // The row count can grow in the last turn and be drawn a frame later, so one more frame is
    // added to the slowest turn.
    report("Next page after 1,000 on-demand lessons, longest frame",
           turns.percentile(100) + measureFrames(1).percentile(100), "ms", 16);

    Samples frames;
    for (int round = 0; round < 10; ++round) {
        fling(rig.app);
        std::ranges::copy(measureFrames(kFramesPerFling).values, std::back_inserter(frames.values));
    }
    report("Fling through 1,000 on-demand lessons, 99 of 100 frames", frames.percentile(99), "ms", 8);
}
