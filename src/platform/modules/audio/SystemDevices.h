// The system's default speaker and microphone. Each is null when it is absent or cannot be opened.
#pragma once

#include "platform/media/AudioDevices.h"

namespace SystemDevices {

[[nodiscard]] std::unique_ptr<AudioOutput> openSpeaker();
[[nodiscard]] std::unique_ptr<AudioInput> openMicrophone();

} // namespace SystemDevices
