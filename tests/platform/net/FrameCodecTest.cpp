/*
 * Checks how FrameCodec::Reader cuts a byte stream into frames, each a four-byte length and a
 * compressed body. A bad body costs only its own frame, while a bad length ends the reading for
 * good.
 */
#include "platform/net/FrameCodec.h"

#include "platform/data/Amf3.h"
#include "platform/data/Json.h"
#include "platform/data/Zlib.h"
#include "support/Loop.h"

#include <gtest/gtest.h>

namespace {

// The length 0x17 counts the 23 bytes behind it, not itself.
const auto kHeartbeat = QByteArray::fromHex("00000017 789ce3e266e42f48290da92c486559cec908001b7503c6");

// Takes the body as it is, so that it can be wrong: "no zlib" gets the length 00000007.
QByteArray framed(const QByteArray &body) {
    return QByteArray::fromHex(QByteArray::number(body.size(), 16).rightJustified(8, '0')) + body;
}

} // namespace

TEST(FrameCodec, AssemblesAFrameFromSingleBytes) {
    FrameCodec::Reader reader;
    for (const char byte : kHeartbeat) {
        EXPECT_FALSE(reader.next());
        reader.append({1, byte});
    }
    EXPECT_EQ(Json::text(reader.next().value()), R"({"pduType":5001})");
}

TEST(FrameCodec, PassesOverFramesThatCannotBeDecoded) {
    // The payload alone fills the limit, so what the encoding adds to it goes beyond, though the
    // compressed frame is small.
    const auto oversized = Amf3::encode(Value::bytes(QByteArray(FrameCodec::kMaxInflatedSize, '\0')));
    FrameCodec::Reader reader;
    reader.append(FrameCodec::encode("first") + framed("no zlib") + framed({}) + framed(Zlib::compress("\x7f"))
                  + framed(Zlib::compress(oversized)) + FrameCodec::encode("last"));
    EXPECT_EQ(reader.next().value(), "first");
    EXPECT_EQ(reader.next().value(), "last");
    EXPECT_FALSE(reader.next());
    EXPECT_FALSE(reader.isBroken());
}

TEST(FrameCodec, NegativeOrOversizedLengthBreaksTheStream) {
    // The first is -1 as a signed number, the second one byte more than 16 MiB.
    for (const char *length : {"ffffffff", "01000001"}) {
        FrameCodec::Reader reader;
        reader.append(kHeartbeat + QByteArray::fromHex(length) + kHeartbeat);
        EXPECT_TRUE(reader.next());
        // Without a usable length nothing tells where the next frame begins, so the good one
        // behind it is not found.
        EXPECT_FALSE(reader.next());
        EXPECT_TRUE(reader.isBroken());
    }
}
