/*
 * Reads a one-time key out of the key service's reply and uses it to encrypt a record's JSON text
 * into a Base64 envelope.
 */
#include "account/EnvelopeKey.h"

#include "platform/data/Crypto.h"
#include "platform/data/Json.h"

namespace {

constexpr int kKeySize = 8;

} // namespace

std::optional<EnvelopeKey> EnvelopeKey::fromReply(const Value &reply) {
    const auto id = reply["encrypt_id"];
    const auto key = reply["encrypt_key"].toText().toUtf8();
    // The length counts UTF-8 bytes, not characters: seven bytes give nothing, eight or more are
    // kept whole.
    if (reply["retCode"] != "SUCCESS" || key.size() < kKeySize)
        return std::nullopt;
    return EnvelopeKey(id, key);
}

Value EnvelopeKey::seal(const Value &record) const {
    return Value::record({{"encrypt_id", _id}, {"encrypt_message", encryptHandler(Json::write(record))}});
}

// The service takes the key for the initialisation vector too.
QString EnvelopeKey::encryptHandler(const QByteArray &plain) const {
    return Crypto::toBase64(Crypto::desEncrypt(plain, _key, _key).value_or(QByteArray()));
}
