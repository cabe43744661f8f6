// The phone or tablet that the app believes it runs on. On a desktop its screen is the stage's window.
#pragma once

#include <QRect>
#include <QString>

namespace Device {

enum class Profile { Android, Ios };
enum class Orientation { Portrait, Landscape };

// Chooses the device, with its screen in portrait pixels. Without a size it is 9 : 16, fitted to the desktop.
void configure(Profile profile, QSize screen = {});

[[nodiscard]] Profile profile();
[[nodiscard]] QString osName();
// Both are reported as in portrait. On iOS the status bar lies over the top of the app's window, above the visible
// area; Android keeps its own outside.
[[nodiscard]] QSize screenSize();
[[nodiscard]] QRect visibleArea();
// The portrait screen whose visible area has this size under the chosen profile.
[[nodiscard]] QSize screenAround(QSize visible);

[[nodiscard]] Orientation orientation();
void setOrientation(Orientation orientation);
// Whether the app has asked for the status bar to be hidden. A desktop window has none to hide.
[[nodiscard]] bool isFullScreen();
void setFullScreen(bool fullScreen);
[[nodiscard]] bool isKeptAwake();
void setKeepAwake(bool keepAwake);

[[nodiscard]] QString appName();
[[nodiscard]] QString appVersion();

// Ends the event loop.
void exit();
[[nodiscard]] bool hasExited();

} // namespace Device
