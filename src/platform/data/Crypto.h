// The ciphers and digests that the service speaks. DES and MD5 are its choice; they protect nothing that is stored.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Crypto {

// DES in CBC mode with PKCS#5 padding. The first 8 bytes of the key and of the vector are used; a shorter one gives
// nothing, and so does a ciphertext with a wrong length or padding.
[[nodiscard]] std::optional<QByteArray> desEncrypt(const QByteArray &plain, const QByteArray &key,
                                                   const QByteArray &iv);
[[nodiscard]] std::optional<QByteArray> desDecrypt(const QByteArray &cipher, const QByteArray &key,
                                                   const QByteArray &iv);

// 32 lower-case digits.
[[nodiscard]] QString md5Hex(const QByteArray &bytes);

// The standard alphabet, padded, on one line.
[[nodiscard]] QString toBase64(const QByteArray &bytes);
[[nodiscard]] std::optional<QByteArray> fromBase64(const QString &text);

} // namespace Crypto
