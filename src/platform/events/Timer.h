// Timers on the app's `Clock`. A timer stops when it is destroyed or when its callback's owner goes.
#pragma once

#include "platform/events/Clock.h"
#include "platform/events/Owner.h"

class Timer {
public:
    enum class Mode { Repeat, Once };

    Timer(Duration interval, Callback<> tick, Mode mode = Mode::Repeat);
    Timer(const Timer &) = delete;
    Timer &operator=(const Timer &) = delete;
    ~Timer();

    // Does nothing while the timer runs. Ticks missed while the app was suspended are not made up for.
    void start();
    void restart();
    void stop();
    [[nodiscard]] bool isRunning() const;

    // One call after a delay, for work that nobody needs to cancel by hand.
    static void after(Duration delay, Callback<> callback);
    template <std::derived_from<Owner> O, class F>
    static void after(Duration delay, O *owner, F function) {
        after(delay, {owner, std::move(function)});
    }

    // Timers in the whole app that will still fire.
    [[nodiscard]] static int liveTimers();
    // Whether a one-time timer of at most this length is running: a short pause within some piece of work.
    [[nodiscard]] static bool isPausing(Duration atMost);

    struct State;

private:
    Ref<State> _state;
};
