/*
 * Checks DES in CBC mode, Base64 and MD5 against fixed results. Encrypting and decoding return an
 * optional, which is empty for a short key or vector and for damaged input.
 */
#include "platform/data/Crypto.h"

#include "support/Loop.h"

#include <gtest/gtest.h>

// The ciphertexts are those of `openssl enc -des-cbc -a` with "abcdefgh" as key and vector.
TEST(Crypto, DesMatchesOpenssl) {
    // Only the first eight bytes count, for the key as well as for the vector.
    const QByteArray key = "abcdefgh and the rest is unused";
    const std::pair<const char *, const char *> cases[] = {
        {R"({"pwd":"密码12"})", "ryHcQ7NO4h0BbaxbI+pfwc8vikWCYotN"},
        {"12345678", "JoUbHx8tiE3gXR35n76m/w=="},
        {"", "PFyl5R99D4o="},
    };
    for (const auto &[plain, base64] : cases) {
        EXPECT_EQ(Crypto::toBase64(Crypto::desEncrypt(plain, key, key).value()), base64);
        EXPECT_EQ(Crypto::desDecrypt(Crypto::fromBase64(base64).value(), key, key), plain);
    }
}

TEST(Crypto, RefusesShortKeysAndDamagedInput) {
    const QByteArray key = "abcdefgh";
    // Eight bytes of text give 16 of ciphertext, since a full block of padding is added. Without
    // one byte it isn't a whole number of blocks; without eight the block that holds the padding
    // is gone.
    const auto cipher = Crypto::desEncrypt("12345678", key, key).value();
    EXPECT_FALSE(Crypto::desEncrypt("x", "abcdefg", key));
    EXPECT_FALSE(Crypto::desEncrypt("x", key, "abcdefg"));
    EXPECT_FALSE(Crypto::desDecrypt(cipher.chopped(1), key, key));
    EXPECT_FALSE(Crypto::desDecrypt(cipher.chopped(8), key, key));
    EXPECT_FALSE(Crypto::fromBase64("not Base64!"));
}

TEST(Crypto, Md5IsInLowerCaseDigits) {
    EXPECT_EQ(Crypto::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}
