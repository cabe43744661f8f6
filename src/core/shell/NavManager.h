// Shows and hides the tab bar, and holds the two flags that decide between the screens and their guest twins. The bar
// lies over the screens at rest and under an entering one, so a full screen hides it on arriving.
#pragma once

#include "core/shell/NavMenu.h"

namespace NavManager {

enum Session { Guest, LoggedIn };

inline Session LoginType = Guest;
// False until a login is first asked for or succeeds: until then the login screen runs with its form hidden.
inline bool NeedLogin = false;

// Both can be one-time listeners: `ViewManager::Dis.once(ViewManager::SWAP_COMPLATE, NavManager::ShowNav)`.
void ShowNav();
void HideNav();
// Replaces the bar by a new, shown one with no tab chosen.
void rebuild();
// The bar, made (hidden) when there is none yet.
[[nodiscard]] NavMenu &menu();
[[nodiscard]] bool isShown();

// Pushes a full screen, and hides the bar once that has arrived.
void pushOverBar(const QString &modName, Value param = {});
// Brings the bar back when the next screen has been removed.
void showAfterPop();

// Sends a guest to the login screen, or to `entry`. After the login the app lands on `tabRoot`, with the screen that
// the guest wanted, if any, on top of it.
struct WayBack {
    QString tabRoot;
    Value rootParam;
    QString screen;
    Value screenParam;
    QString entry = "LoginView";
};
void askForLogin(const WayBack &wayBack);

} // namespace NavManager
