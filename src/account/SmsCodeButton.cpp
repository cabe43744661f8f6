/*
 * Shows the seconds left as the label and keeps the button inactive while they run. Two conditions
 * decide together whether it can be pressed: the countdown and the owner's permission.
 */
#include "account/SmsCodeButton.h"

#include "core/base/LanguageManager.h"
#include "core/session/TimeManager.h"

namespace {

constexpr int kWaitSeconds = 60;

} // namespace

SmsCodeButton::SmsCodeButton(QSizeF size, const QString &idleText)
    : GlobalBtn(size, idleText, {.fontSize = StyleConfig::F3}), _idleText(idleText) {
    on(TimeManager::TIME_CHANGE, this, [this](const Value &tick) { showSecondsLeft(tick["show"].toInt()); });
}

void SmsCodeButton::startCountdown() {
    TimeManager::removeTimePoint(this);
    TimeManager::setTimePoint(kWaitSeconds, this);
    TimeManager::Start();
    // Shown at once, without waiting for the first tick.
    showSecondsLeft(kWaitSeconds);
}

void SmsCodeButton::stopCountdown() {
    TimeManager::removeTimePoint(this);
    showSecondsLeft(0);
}

void SmsCodeButton::setAllowed(bool allowed) {
    _allowed = allowed;
    setActive(_allowed && !_counting);
}

void SmsCodeButton::showSecondsLeft(int seconds) {
    _counting = seconds > 0;
    setLabel(_counting ? QString::number(seconds) + LanguageManager::getString("RegViewSmsCodeWaitTimeTxt")
                       : _idleText);
    // Applies the stored permission again: at 0 seconds the button wakes only if `_allowed` still
    // holds.
    setAllowed(_allowed);
}
