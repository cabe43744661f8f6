// The way into the app.
#include "Figure.h"

#include "account/SignInRecord.h"
#include "account/SignOn.h"
#include "app/App.h"
#include "core/base/AppConfig.h"
#include "core/shell/GuideWindow.h"

namespace {

// `hasLoggedInBefore`: whether an earlier login on the device has noted if the service opens a sign-on page.
double secondsToFirstTab(bool hasSignOnPage, bool hasLoggedInBefore = true) {
    StudentRig rig;
    rig.service.school().hasSignOnPage = hasSignOnPage;
    rig.app.useDevice(Device::Profile::Android, kFullHd);
    GuideWindow::markShown();
    SignInRecord{.passport = sample::student.account, .password = sample::student.password, .autoLogin = true}.save();
    if (hasLoggedInBefore)
        SignOn::expectPageNextRun(hasSignOnPage); // as the login that stored the record would have noted
    const auto timeUntil = [&](const QString &screen) {
        return timeOf([&] { std::ignore = measureTurnsUntil([&] { return rig.app.screen() == screen; }); });
    };
    AppConfig::load();
    const double launch = timeOf(App::start);
    const double splash = timeUntil("LoginView");
    const double login = timeUntil("LessonView");
    rig.app.settle();
    report("Before the splash", launch, "ms");
    report("From the splash's end to the tab, with its fade-in of 300 ms", login, "ms");
    return (launch + splash + login) / 1000;
}

} // namespace

FIGURE(FirstTab) {
    report("First tab with a stored sign-in, splash included", secondsToFirstTab(false), "s", 3.6);
}

FIGURE(FirstTabWithSignOn) {
    report("The same when the login also opens a web sign-on page", secondsToFirstTab(true), "s", 3.6);
}

FIGURE(FirstTabOnNewDevice) {
    report("The same on the device's first login", secondsToFirstTab(true, false), "s", 3.6);
}
