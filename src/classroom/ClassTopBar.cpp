#include "classroom/ClassTopBar.h"

#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "platform/display/Tween.h"

#include <algorithm>

namespace {

constexpr auto kFadeTime = 300ms;
constexpr qreal kTimeWidth = 350;
constexpr qreal kProgressHeight = 6;

} // namespace

ClassTopBar::ClassTopBar(Callback<> onBack, const Callback<> &onMembers)
    : TopBar(LanguageManager::getString("ListenViewTitleTxt"), {.onBack = std::move(onBack), .size = kLandscapeSize}),
      _timeLeft(make<BaseText>("-", kTimeWidth, StyleConfig::F1, StyleConfig::C2)),
      _progress(addAt({0, kLandscapeSize.height() - kProgressHeight})) {
    addItem(_timeLeft, Side::Left);
    addIcon("members", "/res/global/bt_student_list.png", onMembers);
    setVisible(false);
}

void ClassTopBar::toggle() {
    if (Tween::isRunning(this))
        return;
    if (isVisible()) {
        _hideTimer.stop();
        Tween::to(this, kFadeTime).alpha(0).then(this, [this] { setVisible(false); });
    } else {
        setAlpha(0);
        setVisible(true);
        Tween::to(this, kFadeTime).alpha(1).then(this, [this] { _hideTimer.restart(); });
    }
}

void ClassTopBar::keepShown() {
    if (_hideTimer.isRunning())
        _hideTimer.restart();
}

void ClassTopBar::showTimeLeft(int seconds, double lessonSeconds) {
    _timeLeft->setText(Comm::secToHourAndMinAndSecStr(seconds));
    _progress->graphics().clear();
    if (seconds > 0 && lessonSeconds > 0) {
        const qreal width = std::min(seconds / lessonSeconds, 1.0) * kLandscapeSize.width();
        _progress->graphics().fillRect({0, 0, width, kProgressHeight}, StyleConfig::C1);
    }
}
