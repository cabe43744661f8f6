/*
 * Registers figures with Google Benchmark, times their work and prints the results as a table. The
 * FIGURE macro calls `registerFigure` during static initialization, so the list is complete when
 * `main` runs it inside the sandbox. Measuring code drives the event loop by hand: `measureFrames`
 * moves the app's clock by one fixed frame per sample, while `measureTurnsUntil` lets it follow
 * real time until a condition holds. Both give `Samples`, whose percentiles go to `report`. A
 * missed goal is printed but does not change the exit code.
 */
#include "Figure.h"

#include "platform/display/Tween.h"
#include "support/Sandbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cstdio>

namespace {

// The figures print themselves.
class SilentReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context &) override { return true; }
    void ReportRuns(const std::vector<Run> &) override {}
};

void handleEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(); // the repaint that those asked for
}

} // namespace

benchmark::internal::Benchmark *registerFigure(const char *name, void (*measure)()) {
    const auto runOnce = [measure](benchmark::State &state) {
        while (state.KeepRunning())
            measure();
    };
    return benchmark::RegisterBenchmark(name, runOnce)->Iterations(1);
}

void report(const QString &what, double value, const QString &unit, std::optional<double> atMost) {
    const auto verdict = atMost ? QString("goal %1: %2").arg(*atMost).arg(value <= *atMost ? "met" : "MISSED") : "";
    const auto line = QString("%1 %2 %3 %4\n").arg(what, -66).arg(value, 9, 'f', 2).arg(unit, -6).arg(verdict);
    std::fputs(qPrintable(line), stdout);
    std::fflush(stdout);
}

double timeOf(const std::function<void()> &work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double residentMiB() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0).toDouble() / 1024;
}

double Samples::percentile(int percent) const {
    auto sorted = values;
    std::ranges::sort(sorted);
    // Nearest rank, rounded up: 99 of 100 values gives index 98, 50 of 7 gives index 3. An empty
    // sample or a percent of 0 makes the index wrap around, and `at` throws.
    return sorted.at((sorted.size() * size_t(percent) + 99) / 100 - 1);
}

Samples measureFrames(int count, const std::function<void(int)> &step) {
    Samples frames;
    for (int frame = 0; frame < count; ++frame) {
        frames.values.push_back(timeOf([&] {
            if (step)
                step(frame);
            Clock::advance(Tween::kFrame);
            handleEvents();
        }));
    }
    return frames;
}

Samples measureTurnsUntil(const std::function<bool()> &condition) {
    Samples turns;
    QElapsedTimer real;
    real.start();
    const auto start = Clock::now();
    do {
        if (real.hasExpired(60'000))
            qFatal("The benchmark's condition never held.");
        // A pause outside the timing, so that waiting does not count as work of the turn.
        QThread::usleep(50);
        turns.values.push_back(timeOf([&] {
            // Moves the clock by what it lags behind real time: with 20 ms gone and 12 ms already
            // advanced, by 8 ms. Lags of up to 1 ms wait for a later turn.
            if (const auto behind = start + Duration(real.elapsed()) - Clock::now(); behind > 1ms)
                Clock::advance(behind);
            handleEvents();
        }));
    } while (!condition());
    return turns;
}

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    return runInSandbox(argc, argv, [] {
        SilentReporter silent;
        benchmark::RunSpecifiedBenchmarks(&silent);
        return testing::Test::HasFailure() ? 1 : 0;
    });
}
