// A one-time key from the key service, and the envelope that it seals. A pay password travels only inside one.
// Keys stay in memory: never log or store one.
#pragma once

#include "platform/data/Value.h"

#include <optional>

class EnvelopeKey {
public:
    // Nothing for a refusal, and for a key too short for the cipher. A key without an id is sent back without one.
    [[nodiscard]] static std::optional<EnvelopeKey> fromReply(const Value &reply);

    // The same key with its id as a text, which is how a payment names it.
    [[nodiscard]] EnvelopeKey withTextId() const { return {_id.toText(), _key}; }
    // {encrypt_id, encrypt_message} around the record's JSON text.
    [[nodiscard]] Value seal(const Value &record) const;

private:
    EnvelopeKey(Value id, QByteArray key) : _id(std::move(id)), _key(std::move(key)) {}

    [[nodiscard]] QString encryptHandler(const QByteArray &plain) const;

    Value _id;
    QByteArray _key;
};
