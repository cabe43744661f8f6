// Signs the student on to web sites that share a secret with the app.
#pragma once

#include <QString>

namespace SignOn {

// The proof that a site checks: an MD5 digest of the four values, as 32 lower-case digits.
[[nodiscard]] QString signature(const QString &account, int accountId, qint64 epochSeconds, const QString &secret);

// Opens the service's sign-on page over the whole app. It belongs to no screen, and stays until its location has no
// query any more or it fails to load.
void openPage(const QString &address);

// The browser engine's start holds up the loop for about half a second. So a login notes whether it came with a page,
// and the next run's `warmUp` then gets that start over with while the splash stands still. Before the first login on
// the device has noted anything, a stored sign-in for the automatic login counts as expecting a page.
void expectPageNextRun(bool expected);
void warmUp();

} // namespace SignOn
