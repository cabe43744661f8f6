// Prepares what the microphone captured for sending: takes out the echo of the speaker, then applies the gain.
#pragma once

#include "platform/media/AudioEngine.h"
#include "platform/modules/audio/SpeexEncoder.h"

#include <speex/speex_echo.h>

class VoiceFilter {
public:
    explicit VoiceFilter(Microphone microphone);

    // `played` is what went to the speaker while `captured` came in.
    [[nodiscard]] VoiceFrame apply(const VoiceFrame &captured, const VoiceFrame &played);

private:
    int _gain;
    std::unique_ptr<SpeexEchoState, void (*)(SpeexEchoState *)> _echo{nullptr, speex_echo_state_destroy};
};
