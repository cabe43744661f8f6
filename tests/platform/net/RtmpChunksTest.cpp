#include "platform/net/RtmpChunks.h"

#include <gtest/gtest.h>

using RtmpChunks::Message;
using RtmpChunks::Type;

namespace {

std::string hexOf(const QByteArray &bytes) {
    return bytes.toHex(' ').toStdString();
}

QByteArray hex(const char *hex) {
    return QByteArray::fromHex(hex);
}

std::vector<Message> readAll(const QByteArray &bytes, qsizetype step, bool *isBroken = nullptr) {
    RtmpChunks::Reader reader;
    std::vector<Message> messages;
    for (qsizetype at = 0; at < bytes.size(); at += step) {
        reader.append(QByteArrayView(bytes).sliced(at, std::min(step, bytes.size() - at)));
        while (auto message = reader.next())
            messages.push_back(*message);
    }
    if (isBroken)
        *isBroken = reader.isBroken();
    return messages;
}

} // namespace

TEST(RtmpChunks, CutsAMessageAfterTheChunkSize) {
    const Message audio{.type = Type::Audio, .streamId = 1, .timestamp = 0x123, .payload = "abcde"};
    EXPECT_EQ(hexOf(RtmpChunks::write(audio, 4, 2)), "04 00 01 23 00 00 05 08 01 00 00 00 61 62 c4 63 64 c4 65");
    // A time beyond 24 bits goes into every chunk.
    const Message late{.type = Type::Audio, .streamId = 1, .timestamp = 0x1000000, .payload = "abc"};
    EXPECT_EQ(hexOf(RtmpChunks::write(late, 4, 2)),
              "04 ff ff ff 00 00 03 08 01 00 00 00 01 00 00 00 61 62 c4 01 00 00 00 63");
}

TEST(RtmpChunks, ReadsEveryHeaderFormHoweverTheBytesArrive) {
    // A chunk size of 3, then on chunk stream 70: a whole header, a continuation, a header without the stream, one
    // with only the time, one with nothing; and a message with a time beyond 24 bits on chunk stream 400.
    const auto stream = hex("02 000000 000004 01 00000000 00000003"
                            "00 06 000010 000004 14 07000000 616263 c0 06 64"
                            "40 06 000005 000002 12 6566"
                            "80 06 000001 6768"
                            "c0 06 696a"
                            "01 5001 ffffff 000001 08 01000000 01000000 6b");
    for (const qsizetype step : {qsizetype(1), qsizetype(5), stream.size()}) {
        const auto messages = readAll(stream, step);
        ASSERT_EQ(messages.size(), 5) << step;
        const std::tuple<Type, quint32, quint32, QByteArray> expected[] = {
            {Type::Amf0Command, 7, 0x10, "abcd"}, {Type::Amf0Data, 7, 0x15, "ef"},  {Type::Amf0Data, 7, 0x16, "gh"},
            {Type::Amf0Data, 7, 0x17, "ij"},      {Type::Audio, 1, 0x1000000, "k"},
        };
        for (std::size_t index = 0; index < messages.size(); ++index) {
            const auto &[type, streamId, time, payload] = expected[index];
            EXPECT_EQ(messages[index].type, type);
            EXPECT_EQ(messages[index].streamId, streamId);
            EXPECT_EQ(messages[index].timestamp, time);
            EXPECT_EQ(messages[index].payload, payload);
        }
    }
}

TEST(RtmpChunks, AbortDropsTheMessageBegun) {
    const auto stream = hex("02 000000 000004 01 00000000 00000004"
                            "05 000000 000008 14 00000000 61626364"
                            "02 000000 000004 02 00000000 00000005"
                            "05 000000 000001 14 00000000 63");
    const auto messages = readAll(stream, 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].payload, "c");
}

TEST(RtmpChunks, BreaksOnWhatTheFormatForbids) {
    const char *const cases[] = {
        "02 000000 000004 01 00000000 00000000", // a chunk size of 0
        "02 000000 000004 01 00000000 40000000", // of a gigabyte
        "02 000000 000002 01 00000000 0001",     // a chunk size without its number
        "03 000000 000001 07 00000000 00",       // an unknown type
        "03 000000 100001 14 00000000",          // a message longer than a reader takes
        "43 000000 000001 14",                   // a header that refers to one never sent
        "c3",                                    // a continuation of nothing
        "02 000000 000004 01 00000000 00000001  03 000000 000002 14 00000000 00", // a new header within a message
    };
    for (const auto *bytes : cases) {
        bool isBroken = false;
        EXPECT_TRUE(readAll(hex(bytes) + hex("03 000000 000001 14 00000000 00"), 1, &isBroken).empty()) << bytes;
        EXPECT_TRUE(isBroken) << bytes;
    }
}

TEST(RtmpChunks, HoldsNoMoreThanItsLimitOfMessagesBegun) {
    // Many chunk streams, each with the first half of the longest message that a reader takes.
    QByteArray stream = hex("02 000000 000004 01 00000000 00080000");
    const QByteArray half(RtmpChunks::Reader::kLongestMessage / 2, 'x');
    for (int id = 3; id < 12; ++id)
        stream += char(id) + hex("000000 100000 14 00000000") + half;
    bool isBroken = false;
    EXPECT_TRUE(readAll(stream, 1 << 16, &isBroken).empty());
    EXPECT_TRUE(isBroken);
}
