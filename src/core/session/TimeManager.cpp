#include "core/session/TimeManager.h"

#include "platform/events/Timer.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

using Seconds = qint64;

constexpr auto kTickInterval = 500ms;
constexpr Seconds kLongestStep = 2; // between two ticks; more is a jump

struct Registration {
    Seconds end;
    Callback<Event &> notify;
};

std::vector<Ref<Registration>> registrations; // oldest first
std::optional<Seconds> lastTime;
std::function<void()> displayKeeper;

Seconds nowTime() {
    return Seconds(Clock::wallMs() / 1000);
}

// A registration whose owner has gone would take the notice of a jump from the newest screen that still counts down.
void dropOrphans() {
    std::erase_if(registrations, [](const auto &registration) { return !registration->notify; });
}

void announceJump() {
    if (registrations.empty())
        return;
    const auto newest = registrations.back();
    Event event(TimeManager::NEED_GET_TIME);
    newest->notify(event);
}

// Handlers may add and remove registrations, so this walks a copy and goes by identity.
void announceTimeLeft(Seconds now) {
    const std::vector newestFirst(registrations.rbegin(), registrations.rend());
    for (const auto &registration : newestFirst) {
        if (std::ranges::find(registrations, registration) == registrations.end())
            continue;
        const auto left = std::max<Seconds>(registration->end - now, 0);
        ParamEvent event(TimeManager::TIME_CHANGE, Value::record({{"show", left}}));
        registration->notify(event);
        if (left == 0)
            std::erase(registrations, registration);
    }
}

void tick() {
    if (displayKeeper)
        displayKeeper();
    dropOrphans();
    const auto now = nowTime();
    const auto previous = std::exchange(lastTime, now);
    if (!previous)
        return;
    if (now - *previous > kLongestStep)
        announceJump();
    else
        announceTimeLeft(now);
}

Timer &appTimer() {
    static Timer timer(kTickInterval, {Owner::forever(), tick});
    return timer;
}

} // namespace

void TimeManager::Start() {
    appTimer().start();
}

void TimeManager::Stop() {
    appTimer().stop();
    lastTime.reset();
}

void TimeManager::setTimePoint(double seconds, EventDispatcher *dis) {
    dropOrphans();
    const Callback<Event &> notify(dis, [dis](Event &event) { dis->dispatch(event); });
    registrations.push_back(make<Registration>(Registration{nowTime() + Value(seconds).toInt(), notify}));
}

void TimeManager::removeTimePoint(const EventDispatcher *dis) {
    const auto newest = std::find_if(registrations.rbegin(), registrations.rend(),
                                     [dis](const auto &registration) { return registration->notify.owner() == dis; });
    if (newest != registrations.rend())
        registrations.erase(std::prev(newest.base()));
}

void TimeManager::setDisplayKeeper(std::function<void()> keeper) {
    displayKeeper = std::move(keeper);
}
