// The clock and its timers: one queue ordered by due time, woken by a single Qt timer or by `Clock::advance`.
#include "platform/events/Timer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <map>
#include <optional>

namespace {

using Queue = std::multimap<Duration, Ref<Timer::State>>;

} // namespace

struct Timer::State {
    Duration interval;
    Callback<> tick;
    Mode mode;
    // This timer's entry in the queue, empty while it is not queued. Multimap iterators survive
    // changes to other entries, so removal needs no search.
    std::optional<Queue::iterator> place;
};

namespace {

class Schedule {
public:
    struct Frozen {
        Duration now;
        // The wall time that belongs to clock zero: freezing at 5000 ms with a wall time of 100000
        // stores 95000, and advancing by 10 then gives 100010.
        double wallAtZero;
    };

    static Schedule &instance() {
        static auto *const schedule = new Schedule; // outlives every static timer
        return *schedule;
    }

    [[nodiscard]] Duration now() const { return frozen ? frozen->now : Duration(_elapsed.elapsed()); }

    void add(const Ref<Timer::State> &timer, Duration due) {
        timer->place = queue.emplace(due, timer);
        arm();
    }

    void remove(Timer::State &timer) {
        if (const auto place = std::exchange(timer.place, std::nullopt))
            queue.erase(*place);
    }

    // Fires what is due up to `end` in order of due time, including timers that a tick adds within
    // that range. A frozen clock is brought up to each due time before the tick runs.
    void runUntil(Duration end) {
        while (!queue.empty() && queue.begin()->first <= end) {
            // A copy, because removal erases the entry, and for `after` the queue holds the only
            // lasting reference to the state.
            const auto [due, timer] = *queue.begin();
            remove(*timer);
            if (frozen)
                frozen->now = std::max(frozen->now, due);
            // Queued again before the tick runs, so that the tick can stop its own timer. Once the
            // callback is dead, the timer drops out here.
            if (timer->mode == Timer::Mode::Repeat && timer->tick) {
                // With an interval of zero, a timer on a frozen clock would stay due and this loop
                // would never end.
                const auto interval = std::max(timer->interval, 1ms);
                // Keeps to the original beat unless a whole interval was missed: with 20 ms and
                // due at 100, a run at 105 queues 120, but a run at 500 queues 520.
                add(timer, due + interval > now() ? due + interval : now() + interval);
            }
            timer->tick();
        }
        arm();
    }

    Queue queue;
    std::optional<Frozen> frozen;

private:
    Schedule() { _elapsed.start(); }

    void arm() {
        if (frozen || queue.empty() || !QCoreApplication::instance())
            return;
        if (!_alarm) {
            _alarm = new QTimer(QCoreApplication::instance());
            _alarm->setSingleShot(true);
            _alarm->setTimerType(Qt::PreciseTimer);
            _alarm->callOnTimeout([this] { runUntil(now()); });
        }
        _alarm->start(std::max(queue.begin()->first - now(), 0ms));
    }

    QElapsedTimer _elapsed;
    QPointer<QTimer> _alarm;
};

} // namespace

Duration Clock::now() {
    return Schedule::instance().now();
}

double Clock::wallMs() {
    const auto &frozen = Schedule::instance().frozen;
    return frozen ? frozen->wallAtZero + double(frozen->now.count()) : double(QDateTime::currentMSecsSinceEpoch());
}

void Clock::freeze(double wallMs) {
    const auto at = now();
    Schedule::instance().frozen = {at, wallMs - double(at.count())};
}

void Clock::advance(Duration by) {
    auto &schedule = Schedule::instance();
    const auto end = schedule.frozen.value().now + by;
    schedule.runUntil(end);
    // Covers the time after the last due timer. The maximum keeps the clock from going back when a
    // tick has itself advanced it further.
    schedule.frozen->now = std::max(schedule.frozen->now, end);
}

void Clock::shiftWall(Duration by) {
    Schedule::instance().frozen.value().wallAtZero += double(by.count());
}

Timer::Timer(Duration interval, Callback<> tick, Mode mode)
    : _state(make<State>(State{interval, std::move(tick), mode})) {}

Timer::~Timer() {
    stop();
}

void Timer::start() {
    if (!_state->place)
        Schedule::instance().add(_state, Clock::now() + _state->interval);
}

void Timer::restart() {
    stop();
    start();
}

void Timer::stop() {
    Schedule::instance().remove(*_state);
}

bool Timer::isRunning() const {
    return _state->place && _state->tick;
}

void Timer::after(Duration delay, Callback<> callback) {
    Schedule::instance().add(make<State>(State{delay, std::move(callback), Mode::Once}), Clock::now() + delay);
}

int Timer::liveTimers() {
    return int(std::ranges::count_if(Schedule::instance().queue, [](const auto &at) { return bool(at.second->tick); }));
}

bool Timer::isPausing(Duration atMost) {
    return std::ranges::any_of(Schedule::instance().queue, [&](const auto &at) {
        return at.second->mode == Mode::Once && at.second->interval <= atMost && at.second->tick;
    });
}
