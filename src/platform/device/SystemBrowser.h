// Hands an address to the system: a web page to its browser, a "tel:" number to its dialer.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace SystemBrowser {

// False when the system could not open the address, or when it is anything but http, https or "tel:".
bool open(const QString &address);
// The same for an address that came from outside, which may only be a web page.
bool openPage(const QString &address);
// An address that the service gives as the way to something only the system can do, such as installing the app, is
// handed over whatever its scheme.
bool openAsGiven(const QString &address);

// Puts a test's twin in the system's place; an empty function brings the system back.
void setOpener(std::function<bool(const QUrl &)> opener);

} // namespace SystemBrowser
