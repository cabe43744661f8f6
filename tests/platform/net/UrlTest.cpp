/*
 * Pins down which characters the encoders escape, and that the decoders undo one level of escapes.
 */
#include "platform/net/Url.h"

#include "support/Loop.h"

#include <gtest/gtest.h>

TEST(Url, EscapesWhatEachPlaceCannotHold) {
    const QString text = R"(a-_.!~*'() {"中":1,+&#%})";
    EXPECT_EQ(Url::encodeComponent(text), "a-_.!~*'()%20%7B%22%E4%B8%AD%22%3A1%2C%2B%26%23%25%7D");
    EXPECT_EQ(Url::encodeQuery(text), "a-_.!~*'()%20%7B%22%E4%B8%AD%22:1,+&%23%25%7D");
}

TEST(Url, DecodesOnceAndRefusesBrokenEscapes) {
    // %2541 gives %41, not A. decodeUri also leaves the escapes of the colon and the comma as they
    // were written.
    const QString text = "%7b%E4%B8%AD文%3a%2C+%2541";
    EXPECT_EQ(Url::decodeComponent(text), "{中文:,+%41");
    EXPECT_EQ(Url::decodeUri(text), "{中文%3a%2C+%41");
    for (const char *broken : {"%", "%4", "%zz", "%E4%B8", "%FF"})
        EXPECT_FALSE(Url::decodeComponent(broken)) << broken;
}
