/*
 * Holds the simulated device in one record for the whole process. The screen is stored in portrait
 * whatever the orientation; turning the device only resizes the stage. configure() should come
 * before anything that relies on the profile or the size.
 */
#include "platform/device/Device.h"

#include "platform/display/Stage.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

namespace {

constexpr int kScreensPerStatusBar = 34; // an iOS status bar takes about this share of the height

struct {
    Device::Profile profile = Device::Profile::Android;
    QSize screen{1080, 1920};
    Device::Orientation orientation = Device::Orientation::Portrait;
    bool fullScreen = false;
    bool keptAwake = false;
    bool exited = false;
} device;

// Rounded down: an iOS screen 1920 high has a bar of 56, which leaves a visible area of 1864.
int statusBarHeight(int screenHeight) {
    return device.profile == Device::Profile::Ios ? screenHeight / kScreensPerStatusBar : 0;
}

// The window must fit the desktop in landscape too.
QSize fittedToDesktop() {
    const auto desktop = QGuiApplication::primaryScreen()->availableSize();
    // The long side is limited by nine tenths of the desktop's height, by its width for landscape,
    // and by 1920. A desktop of 1920x1040 gives 936 / 16 = 58, so a window of 522x928.
    const int sixteenth = std::min({desktop.height() * 9 / 10, desktop.width(), 1920}) / 16;
    return {9 * sixteenth, 16 * sixteenth};
}

// The desktop's screen saver stays off for as long as the connection that asked for it is open.
void inhibitScreenSaver(bool inhibit) {
    constexpr auto kSaver = "org.freedesktop.ScreenSaver";
    if (QGuiApplication::platformName() == "offscreen" || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    if (!inhibit)
        return QDBusConnection::disconnectFromBus(kSaver);
    auto request = QDBusMessage::createMethodCall(kSaver, "/org/freedesktop/ScreenSaver", kSaver, "Inhibit");
    // A connection under its own name, so closing it to lift the request leaves other users of the
    // session bus alone. The reply is not awaited.
    QDBusConnection::connectToBus(QDBusConnection::SessionBus, kSaver).send(request << Device::appName() << "正在学习");
}

} // namespace

void Device::configure(Profile profile, QSize screen) {
    device.profile = profile;
    // Fitting asks for the primary screen, so the application object must exist by now.
    device.screen = screen.isEmpty() ? fittedToDesktop() : screen;
    setOrientation(Orientation::Portrait);
}

Device::Profile Device::profile() {
    return device.profile;
}

QString Device::osName() {
    return device.profile == Profile::Ios ? "iPhone OS" : "Linux Android";
}

QSize Device::screenSize() {
    return device.screen;
}

QRect Device::visibleArea() {
    return QRect({}, device.screen).adjusted(0, statusBarHeight(device.screen.height()), 0, 0);
}

QSize Device::screenAround(QSize visible) {
    QSize screen = visible;
    // Grows the height by one until enough is left below the bar: on iOS, 540x960 visible needs
    // 540x989, as 989 - 29 = 960. On Android the loop does not run.
    while (screen.height() - statusBarHeight(screen.height()) < visible.height())
        screen.rheight()++;
    return screen;
}

Device::Orientation Device::orientation() {
    return device.orientation;
}

void Device::setOrientation(Orientation orientation) {
    device.orientation = orientation;
    stage().resize(orientation == Orientation::Portrait ? device.screen : device.screen.transposed());
}

bool Device::isFullScreen() {
    return device.fullScreen;
}

void Device::setFullScreen(bool fullScreen) {
    device.fullScreen = fullScreen;
}

bool Device::isKeptAwake() {
    return device.keptAwake;
}

void Device::setKeepAwake(bool keepAwake) {
    // Only a change reaches the desktop; asking for the same state again does nothing.
    if (std::exchange(device.keptAwake, keepAwake) != keepAwake)
        inhibitScreenSaver(keepAwake);
}

QString Device::appName() {
    return "澜栖学堂";
}

QString Device::appVersion() {
    return QORIN_VERSION;
}

void Device::exit() {
    // Set before quitting, so code that runs during shutdown already sees it.
    device.exited = true;
    QCoreApplication::quit();
}

bool Device::hasExited() {
    return device.exited;
}
