/*
 * Cancels echo if the microphone asks for it, then scales the voice. The canceller adapts from
 * call to call, so frames must come in order.
 */
#include "platform/modules/audio/VoiceFilter.h"

#include <algorithm>

namespace {

constexpr int kNeutralGain = 50;
// Long enough for the way through the speaker's buffers, the room and the microphone's buffers.
constexpr int kEchoTail = kVoiceRate / 2;

} // namespace

VoiceFilter::VoiceFilter(Microphone microphone) : _gain(std::clamp(microphone.gain, 0, 2 * kNeutralGain)) {
    if (!microphone.echoCancelling)
        return;
    _echo.reset(speex_echo_state_init(int(VoiceFrame().size()), kEchoTail));
    int rate = kVoiceRate;
    speex_echo_ctl(_echo.get(), SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
}

VoiceFrame VoiceFilter::apply(const VoiceFrame &captured, const VoiceFrame &played) {
    auto voice = captured;
    if (_echo)
        speex_echo_cancellation(_echo.get(), captured.data(), played.data(), voice.data());
    // Gain 50 changes nothing and 100 doubles: 20000 becomes 40000 as an int, then is held at
    // 32767.
    for (auto &sample : voice)
        sample = std::int16_t(std::clamp(sample * _gain / kNeutralGain, INT16_MIN, INT16_MAX));
    return voice;
}
