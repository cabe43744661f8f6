/*
 * Tests an address by its scheme, then hands it to the opener that was set or else to
 * QDesktopServices.
 */
#include "platform/device/SystemBrowser.h"

#include <QDesktopServices>

namespace {

std::function<bool(const QUrl &)> twin;

bool handOver(const QUrl &url) {
    return url.isValid() && (twin ? twin(url) : QDesktopServices::openUrl(url));
}

} // namespace

bool SystemBrowser::open(const QString &address) {
    const QUrl url(address);
    // QUrl lowers the scheme's case, so "TEL:" matches too; a bare "tel:" has an empty path and is
    // refused.
    return url.scheme() == "tel" ? !url.path().isEmpty() && handOver(url) : openPage(address);
}

bool SystemBrowser::openPage(const QString &address) {
    const QUrl url(address);
    return (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty() && handOver(url);
}

bool SystemBrowser::openAsGiven(const QString &address) {
    // Strict parsing rejects a malformed address that the tolerant default would repair.
    const QUrl url(address, QUrl::StrictMode);
    return !url.scheme().isEmpty() && handOver(url);
}

void SystemBrowser::setOpener(std::function<bool(const QUrl &)> opener) {
    twin = std::move(opener);
}
