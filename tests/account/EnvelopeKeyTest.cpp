/*
 * Checks which key replies are usable and that a message sealed with such a key can be decrypted
 * again.
 */
#include "account/EnvelopeKey.h"

#include "platform/data/Crypto.h"
#include "platform/data/Json.h"

#include <gtest/gtest.h>

namespace {

// The text must be valid JSON, as the parse result is dereferenced. An unusable reply gives an
// empty optional.
std::optional<EnvelopeKey> keyFrom(const QString &json) {
    return EnvelopeKey::fromReply(*Json::parse(json));
}

TEST(EnvelopeKey, SealsWithTheFirstEightBytesAsKeyAndVector) {
    const auto key = keyFrom(R"({"retCode":"SUCCESS","encrypt_id":7,"encrypt_key":"12345678-ignored"})");
    ASSERT_TRUE(key);
    const auto envelope = key->seal(Value::record({{"名", 1}}));

    EXPECT_EQ(envelope.keys(), QStringList({"encrypt_id", "encrypt_message"}));
    const auto cipher = Crypto::fromBase64(envelope["encrypt_message"].toText());
    // Decrypting with just the eight bytes proves that the rest of the key text is ignored. The
    // non-ASCII name must survive the round trip.
    EXPECT_EQ(Crypto::desDecrypt(*cipher, "12345678", "12345678"), R"({"名":1})");
    EXPECT_TRUE(envelope["encrypt_id"].isNumber());
    EXPECT_TRUE(key->withTextId().seal(Value::record())["encrypt_id"].isText());
}

TEST(EnvelopeKey, OnlyARefusalOrAShortKeyGivesNoKey) {
    for (const auto *reply : {R"({"retCode":"ERROR","encrypt_id":7,"encrypt_key":"12345678"})",
                              R"({"retCode":"SUCCESS","encrypt_id":7,"encrypt_key":"1234567"})", "{}", "[]"})
        EXPECT_FALSE(keyFrom(reply)) << reply;
    // The id is not required: a key of exactly eight characters is enough.
    EXPECT_TRUE(keyFrom(R"({"retCode":"SUCCESS","encrypt_key":"12345678"})"));
}

} // namespace
