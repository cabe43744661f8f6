// Signs the student on to web sites that share a secret with the app.
#pragma once

#include <QString>

namespace SignOn {

// The proof that a site checks: an MD5 digest of the four values, as 32 lower-case digits.
[[nodiscard]] QString signature(const QString &account, int accountId, qint64 epochSeconds, const QString &secret);

// Opens the service's sign-on page over the whole app. It belongs to no screen, and stays until its location has no
// query any more or it fails to load.
void openPage(const QString &address);

} // namespace SignOn
