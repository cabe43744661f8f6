// AES-256 in GCM mode, for what the app stores. Sealed bytes are a random 12-byte nonce, the ciphertext and a 16-byte
// tag.
#pragma once

#include <QByteArray>

#include <optional>

namespace AesGcm {

inline constexpr int kKeySize = 32;

[[nodiscard]] QByteArray makeKey();
// Nothing for a key of another size.
[[nodiscard]] std::optional<QByteArray> seal(const QByteArray &plain, const QByteArray &key);
// Nothing for another key, or for bytes that were changed or cut.
[[nodiscard]] std::optional<QByteArray> open(const QByteArray &sealed, const QByteArray &key);

} // namespace AesGcm
