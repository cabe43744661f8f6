// The one source of time. It follows the device until a test takes it over and advances it by hand.
#pragma once

#include <chrono>

using namespace std::chrono_literals;

using Duration = std::chrono::milliseconds;

namespace Clock {

// Time since the start; it never jumps. Timers and tweens run on it.
[[nodiscard]] Duration now();
// The device's date and time in epoch milliseconds; it may jump either way.
[[nodiscard]] double wallMs();

// Stops both clocks, the wall clock at the given time. From then on only `advance` moves them.
void freeze(double wallMs);
// Moves both clocks on, running each timer at its time.
void advance(Duration by);
// Moves the frozen wall clock alone, as when the user sets the date.
void shiftWall(Duration by);

} // namespace Clock
