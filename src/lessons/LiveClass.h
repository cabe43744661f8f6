// The way out of a live class, which the lessons tab takes whenever it opens.
#pragma once

#include "platform/events/Owner.h"

namespace LiveClass {

// Stops class audio and the microphone. The classroom's wiring sets it.
inline std::function<void()> stopAudio;

} // namespace LiveClass
