// Small records that hold a secret, by plain name. Each is an encrypted file in `Storage` with a key of its own, which
// lies in the keyring or, where none answers, in a file that only the user can read.
#pragma once

#include "platform/device/Keyring.h"

namespace ProtectedStorage {

// Nothing for a record that is missing or damaged, or whose key is in a keyring that does not answer just now. Reading
// changes nothing, so such a record is back when its keyring is.
[[nodiscard]] std::optional<QByteArray> read(const QString &name);
// A failure is logged and leaves the old record as it was.
bool write(const QString &name, const QByteArray &bytes);
// True also for a record that cannot be read just now.
[[nodiscard]] bool exists(const QString &name);

// Takes the place of `Keyring::system()`; null is a device without one.
void setKeyring(Ref<Keyring> keyring);

} // namespace ProtectedStorage
