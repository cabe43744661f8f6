// The classroom's top bar, with the time that is left of the lesson. It stays out of the board's way: hidden until it
// is called, and gone again after five seconds without a touch.
#pragma once

#include "platform/events/Timer.h"
#include "widgets/TopBar.h"

class ClassTopBar final : public TopBar {
public:
    ClassTopBar(Callback<> onBack, const Callback<> &onMembers);

    // Fades in or out, unless it is fading already.
    void toggle();
    // Starts the five seconds again.
    void keepShown();
    void showTimeLeft(int seconds, double lessonSeconds);

private:
    Ref<BaseText> _timeLeft;
    Ref<Node> _progress;
    Timer _hideTimer{5s, {this, &ClassTopBar::toggle}, Timer::Mode::Once};
};
