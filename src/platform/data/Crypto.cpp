/*
 * Encrypts and decrypts with DES, hashes with MD5 and converts Base64, using OpenSSL for the
 * cipher and Qt for the rest. Both cipher functions pass through one helper and differ only in the
 * direction they hand it. No state outlives a call, and failure comes back as an empty optional.
 */
#include "platform/data/Crypto.h"

#include <QCryptographicHash>

#include <memory>
#include <openssl/evp.h>

namespace {

constexpr int kDesBlock = 8;

// The order matters: the values 0 and 1 are what OpenSSL takes as its decrypt and encrypt flag.
enum class Direction { Decrypt, Encrypt };

const unsigned char *raw(const QByteArray &bytes) {
    return reinterpret_cast<const unsigned char *>(bytes.constData());
}

std::optional<QByteArray> des(Direction direction, const QByteArray &input, const QByteArray &key,
                              const QByteArray &iv) {
    if (key.size() < kDesBlock || iv.size() < kDesBlock)
        return {};
    // Triple DES with one key three times is single DES, which OpenSSL offers only in its legacy provider.
    const auto tripleKey = key.first(kDesBlock).repeated(3);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 8 bytes, so 16 bytes of plain text need 24. The spare block is cut off
    // again below.
    QByteArray output(input.size() + kDesBlock, '\0');
    auto *out = reinterpret_cast<unsigned char *>(output.data());
    int head = 0;
    int tail = 0;
    // Each step runs only if the one before it succeeded, beginning with the context. A wrong
    // padding shows only in the last.
    const bool done =
        context
        && EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, raw(tripleKey), raw(iv), int(direction))
        && EVP_CipherUpdate(context.get(), out, &head, raw(input), int(input.size()))
        && EVP_CipherFinal_ex(context.get(), out + head, &tail);
    return done ? std::optional(output.first(head + tail)) : std::nullopt;
}

} // namespace

std::optional<QByteArray> Crypto::desEncrypt(const QByteArray &plain, const QByteArray &key, const QByteArray &iv) {
    return des(Direction::Encrypt, plain, key, iv);
}

std::optional<QByteArray> Crypto::desDecrypt(const QByteArray &cipher, const QByteArray &key, const QByteArray &iv) {
    return des(Direction::Decrypt, cipher, key, iv);
}

QString Crypto::md5Hex(const QByteArray &bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

QString Crypto::toBase64(const QByteArray &bytes) {
    return bytes.toBase64();
}

std::optional<QByteArray> Crypto::fromBase64(const QString &text) {
    const auto result = QByteArray::fromBase64Encoding(text.toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    return result ? std::optional(*result) : std::nullopt;
}
