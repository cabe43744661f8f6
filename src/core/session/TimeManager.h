// The app's one clock for countdowns. It ticks twice a second and tells each registrant, on the registrant's own
// dispatcher, how many seconds it has left.
#pragma once

#include "platform/events/EventDispatcher.h"

#include <functional>

namespace TimeManager {

// Carries {show: whole seconds left}. The one that shows 0 ends the registration.
inline constexpr auto TIME_CHANGE = "time_change";
// The time has jumped forward, as after a suspension. Only the newest registrant is told, and should ask the service
// for the time again.
inline constexpr auto NEED_GET_TIME = "need_get_time";

// The first tick after a start sends nothing.
void Start();
// Registrations stay, and are served again after the next start.
void Stop();

// Registers a countdown of that many seconds from now. Like any callback, it ends with its owner, the dispatcher.
void setTimePoint(double seconds, EventDispatcher *dis);
// Removes the dispatcher's newest registration.
void removeTimePoint(const EventDispatcher *dis);

// Runs first at every tick, to keep the full-screen state in line with the screen in front.
void setDisplayKeeper(std::function<void()> keeper);

} // namespace TimeManager
