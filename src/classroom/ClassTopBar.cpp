/*
 * Shows the classroom's title, remaining time and member button in a bar that fades in and out.
 * `toggle` is both the user's switch and the hide timer's callback, so the timer must run only
 * while the bar is fully shown. `showTimeLeft` works independently of this, also while the bar is
 * hidden.
 */
#include "classroom/ClassTopBar.h"

#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "platform/display/Tween.h"
#include "widgets/BitMapBtn.h"

#include <algorithm>

namespace {

constexpr auto kFadeTime = 300ms;
constexpr qreal kTimeWidth = 350;
constexpr qreal kProgressHeight = 6;
constexpr QSizeF kMembersSize{100, 100};
constexpr auto kMembersPicture = "/res/global/bt_student_list.png";

} // namespace

ClassTopBar::ClassTopBar(Callback<> onBack, const Callback<> &onMembers)
    : TopBar(LanguageManager::getString("ListenViewTitleTxt"),
             {.onBack = std::move(onBack), .size = kLandscapeSize, .edgeMargin = 0}),
      _timeLeft(make<BaseText>("-", kTimeWidth, StyleConfig::F1, StyleConfig::C2)),
      _progress(addAt({0, kLandscapeSize.height() - kProgressHeight})) {
    addItem(_timeLeft, Side::Left);
    // The member button stands flush at the right end, and opens the list at the tap.
    const auto members = make<BitMapBtn>(kMembersPicture, kMembersPicture, kMembersSize, BitMapBtn::Mode::Press);
    members->setName("members");
    // The callback is captured by value, since the parameter is a reference that may not outlive
    // the constructor.
    members->on(PointerEvent::Click, this, [onMembers] { onMembers(); });
    addItem(members);
    setVisible(false);
}

void ClassTopBar::toggle() {
    // A call during a fade is dropped, so two fades never work against each other on the same
    // alpha.
    if (Tween::isRunning(this))
        return;
    if (isVisible()) {
        // A timer left running would fire after the bar is gone and, through `toggle`, bring it
        // back.
        _hideTimer.stop();
        Tween::to(this, kFadeTime).alpha(0).then(this, [this] { setVisible(false); });
    } else {
        setAlpha(0);
        setVisible(true);
        // The five seconds begin when the fade-in has ended, so an untouched bar starts to fade
        // out about 5.3 seconds after the call.
        Tween::to(this, kFadeTime).alpha(1).then(this, [this] { _hideTimer.restart(); });
    }
}

void ClassTopBar::keepShown() {
    // While the bar is hidden or fading the timer is not running and must stay so; starting it on
    // a hidden bar would make the bar appear.
    if (_hideTimer.isRunning())
        _hideTimer.restart();
}

void ClassTopBar::showTimeLeft(int seconds, double lessonSeconds) {
    _timeLeft->setText(Comm::secToHourAndMinAndSecStr(seconds));
    _progress->graphics().clear();
    if (seconds > 0 && lessonSeconds > 0) {
        // The strip shrinks with the time left: 600 of 2400 seconds fill a quarter of the width.
        // More time left than the lesson lasts is capped at the full width, and at zero the strip
        // stays cleared.
        const qreal width = std::min(seconds / lessonSeconds, 1.0) * kLandscapeSize.width();
        _progress->graphics().fillRect({0, 0, width, kProgressHeight}, StyleConfig::C1);
    }
}
