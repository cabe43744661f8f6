// The button that asks for an SMS code. Once a code has been sent it is inactive and counts down a minute.
// Its owner listens for `GlobalBtn::BTN_CLICK`.
#pragma once

#include "widgets/GlobalBtn.h"

class SmsCodeButton final : public GlobalBtn {
public:
    SmsCodeButton(QSizeF size, const QString &idleText);

    void startCountdown();
    void stopCountdown();
    // A button that is not allowed stays inactive outside the countdown too, as beside an invalid phone number.
    void setAllowed(bool allowed);

private:
    void showSecondsLeft(int seconds);

    QString _idleText;
    bool _allowed = true;
    bool _counting = false;
};
