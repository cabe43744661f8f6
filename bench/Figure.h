// A figure is a measured value beside its goal. A benchmark sets up the app as a test does, measures, and reports:
//
//     FIGURE(PageTurn) {
//         StudentRig rig;
//         rig.app.useDevice(Device::Profile::Android, kFullHd);
//         ...
//         report("Page turn, 99 of 100 frames", measureFrames(300, [&] { ... }).percentile(99), "ms", 8);
//     }
#pragma once

#include "support/Journey.h"

#include <benchmark/benchmark.h>

// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): like a test, a figure names and registers its function in one go
#define FIGURE(name)                                                                                                   \
    namespace {                                                                                                        \
    struct name##Figure {                                                                                              \
        static void measure();                                                                                         \
    };                                                                                                                 \
    const auto *const name##Registered = registerFigure(#name, &name##Figure::measure);                                \
    }                                                                                                                  \
    void name##Figure::measure()

benchmark::internal::Benchmark *registerFigure(const char *name, void (*measure)());

inline constexpr QSize kFullHd{1080, 1920};

// Prints one line of the table. A value without a goal is a floor or an aside.
void report(const QString &what, double value, const QString &unit, std::optional<double> atMost = std::nullopt);

// Real milliseconds.
[[nodiscard]] double timeOf(const std::function<void()> &work);
// Of this process, which holds the stand-in too.
[[nodiscard]] double residentMiB();

struct Samples {
    [[nodiscard]] double percentile(int percent) const;
    void operator+=(const Samples &more) { values.insert(values.end(), more.values.begin(), more.values.end()); }

    std::vector<double> values;
};

// The real time of each frame: `step`, one frame of the frozen clock's timers and tweens, and the repaint.
[[nodiscard]] Samples measureFrames(int count, const std::function<void(int frame)> &step = {});
// Runs the loop until the condition holds, and gives the real time of each of its turns. The frozen clock follows the
// real one meanwhile.
[[nodiscard]] Samples measureTurnsUntil(const std::function<bool()> &condition);
