/*
 * Seals and opens byte arrays with OpenSSL. Both directions go through runCipher(), which works on
 * a private copy of the text; seal() and open() join and split the three parts around it. A
 * failure at any step ends in an empty optional, so partly processed text does not reach the
 * caller.
 */
#include "platform/data/AesGcm.h"

#include <QRandomGenerator>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

QByteArray randomBytes(int count) {
    QByteArray bytes(count, 0);
    // Draws from the system's secure generator, which gives 32 bits a call; the cast keeps the low
    // eight.
    std::ranges::generate(bytes, [] { return char(QRandomGenerator::system()->generate()); });
    return bytes;
}

uchar *octets(QByteArray &bytes) {
    return reinterpret_cast<uchar *>(bytes.data());
}

// Works on `text` in place. Encrypting fills in the tag; decrypting checks it.
bool runCipher(Direction direction, QByteArray key, QByteArray nonce, QByteArray &text, QByteArray &tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    auto *const cipher = context.get();
    const auto passTag = [&](int command) { return EVP_CIPHER_CTX_ctrl(cipher, command, kTagSize, tag.data()) == 1; };
    int written = 0;
    // The order matters: OpenSSL reads 32 key bytes whatever the array holds, so the size is
    // checked before the key is passed. Decrypting must set the expected tag before the final
    // step, which compares it; encrypting can fetch the tag only after that step. The nonce length
    // needs no call, as 12 is the default for GCM.
    return cipher && key.size() == AesGcm::kKeySize
           && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, octets(key), octets(nonce), int(direction)) == 1
           && EVP_CipherUpdate(cipher, octets(text), &written, octets(text), int(text.size())) == 1
           && (direction == Direction::Encrypt || passTag(EVP_CTRL_GCM_SET_TAG))
           && EVP_CipherFinal_ex(cipher, octets(text) + written, &written) == 1
           && (direction == Direction::Decrypt || passTag(EVP_CTRL_GCM_GET_TAG));
}

} // namespace

QByteArray AesGcm::makeKey() {
    return randomBytes(kKeySize);
}

std::optional<QByteArray> AesGcm::seal(const QByteArray &plain, const QByteArray &key) {
    // Fresh for every call, because GCM loses its protection when a nonce repeats under the same
    // key.
    const auto nonce = randomBytes(kNonceSize);
    auto text = plain;
    QByteArray tag(kTagSize, 0);
    if (!runCipher(Direction::Encrypt, key, nonce, text, tag))
        return std::nullopt;
    // Adds 28 bytes to the text: 5 bytes of plain text give 12 + 5 + 16 = 33.
    return nonce + text + tag;
}

std::optional<QByteArray> AesGcm::open(const QByteArray &sealed, const QByteArray &key) {
    // Less than 28 bytes cannot hold a nonce and a tag, and the slicing below relies on that
    // length.
    if (sealed.size() < kNonceSize + kTagSize)
        return std::nullopt;
    auto text = sealed.sliced(kNonceSize).chopped(kTagSize);
    auto tag = sealed.last(kTagSize);
    if (!runCipher(Direction::Decrypt, key, sealed.first(kNonceSize), text, tag))
        return std::nullopt;
    return text;
}
