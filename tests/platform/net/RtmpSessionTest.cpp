/*
 * Plays the server to an RtmpSession without a socket: bytes go in through receive, what the
 * session wants sent is taken through output, and state tells how far it has come. The helpers
 * carry a session along the same road each time, greet past the handshake and start on to the wait
 * for leave to publish. Since output hands over what has gathered and leaves nothing behind, a
 * test takes the bytes of one step before it checks the next.
 */
#include "platform/net/RtmpSession.h"

#include "platform/data/Amf0.h"

#include <gtest/gtest.h>

using State = RtmpSession::State;

namespace {

const QUrl kRoom("rtmp://127.0.0.1:1935/class?room=104");

std::string hexOf(const QByteArray &bytes) {
    return bytes.toHex(' ').toStdString();
}

std::string hexOf(const char *hex) {
    return hexOf(QByteArray::fromHex(hex));
}

QByteArray command(const Value::Items &items, quint32 streamId = 0) {
    return RtmpChunks::write(
        {.type = RtmpChunks::Type::Amf0Command, .streamId = streamId, .payload = Amf0::encode(items)}, 3,
        RtmpChunks::kDefaultChunkSize);
}

// Sent on stream 1, the number that the answer to createStream hands out in these tests, with
// transaction 0 because it answers no command.
QByteArray status(const QString &level, const QString &code) {
    return command({"onStatus", 0, nullptr, Value::record({{"level", level}, {"code", code}})}, 1);
}

// Past the handshake, with what it said then taken.
void greet(RtmpSession &session) {
    // The version byte 3 and the server's block, then a block in the place of the echo. That one
    // need not match what the session sent: 'c's pass, though the hello starts with zeros after
    // its version.
    session.receive(QByteArray::fromHex("03") + QByteArray(1536, 's'));
    session.receive(QByteArray(1536, 'c'));
    std::ignore = session.output();
}

// Waiting for the server to let it begin.
void start(RtmpSession &session) {
    greet(session);
    // Answers are matched by transaction: 1 is the session's connect and 2 its createStream, whose
    // last value, 1, is the new stream's number.
    session.receive(command({"_result", 1, nullptr, Value::record({{"code", "NetConnection.Connect.Success"}})}));
    session.receive(command({"_result", 2, nullptr, 1}));
    std::ignore = session.output();
    ASSERT_EQ(session.state(), State::Starting);
}

} // namespace

// The bytes were worked out by hand: a chunk's basic header, then its 11-byte header (time, length, type, and the
// stream's id in little-endian), then the AMF0 values of the command.
TEST(RtmpSession, SpeaksTheCommandsAsTheFormatDefinesThem) {
    RtmpSession session(kRoom, "r_104");
    const auto hello = session.output();
    EXPECT_EQ(hello.size(), 1 + 1536);
    EXPECT_EQ(hexOf(hello.left(9)), "03 00 00 00 00 00 00 00 00");
    const QByteArray serverBlock(1536, 's');
    // The handshake may arrive cut anywhere. With 1000 of the 1536 bytes there is nothing to echo
    // yet.
    session.receive(QByteArray::fromHex("03") + serverBlock.left(1000));
    EXPECT_TRUE(session.output().isEmpty());
    // The missing 536 bytes complete the server's block, which is echoed at once; the 700 behind
    // them belong to the next block, and the 836 sent below complete it.
    session.receive(serverBlock.mid(1000) + QByteArray(700, 'c'));
    EXPECT_EQ(session.output(), serverBlock);
    session.receive(QByteArray(836, 'c'));
    EXPECT_EQ(session.state(), State::Connecting);
    // The session's own chunk size, 0x1000 or 4096, goes out ahead of connect. The query stays in
    // the app name: "class?room=104" is 14 bytes, hence 000e, and the whole address 36, hence
    // 0024.
    EXPECT_EQ(hexOf(session.output()), hexOf("02 000000 000004 01 00000000  00001000"
                                             "03 000000 00005b 14 00000000"
                                             "  02 0007 636f6e6e656374  00 3ff0000000000000"
                                             "  03 0003 617070 02 000e 636c6173733f726f6f6d3d313034"
                                             "     0005 746355726c 02 0024 72746d703a2f2f3132372e302e302e313a313933352f"
                                             "                               636c6173733f726f6f6d3d313034"
                                             "     0000 09"));

    session.receive(command({"_result", 1, nullptr, Value::record({{"code", "NetConnection.Connect.Success"}})}));
    EXPECT_EQ(hexOf(session.output()), hexOf("03 000000 000019 14 00000000"
                                             "  02 000c 63726561746553747265616d  00 4000000000000000  05"));
    session.receive(command({"_result", 2, nullptr, 1}));
    // Publish goes out on the new stream, 1, which reads 01000000 in little-endian; createStream
    // still went on stream 0. The mode at the end is "append".
    EXPECT_EQ(hexOf(session.output()), hexOf("03 000000 000025 14 01000000"
                                             "  02 0007 7075626c697368  00 0000000000000000  05"
                                             "  02 0005 725f313034  02 0006 617070656e64"));
    // Sound offered before the server's leave is dropped, not kept for later: once publishing
    // begins, the output holds just the packet sent after that.
    session.sendSpeex("abc", 40);
    EXPECT_TRUE(session.output().isEmpty());

    session.receive(status("status", "NetStream.Publish.Start"));
    EXPECT_EQ(session.state(), State::Publishing);
    session.sendSpeex("abc", 40);
    // Time 40 is 0x28. The length of 4 is one leading byte, b2, and the three bytes of sound.
    EXPECT_EQ(hexOf(session.output()), hexOf("04 000028 000004 08 01000000  b2 616263"));
    session.finish();
    EXPECT_EQ(session.state(), State::Finished);
    // FCUnpublish names the stream by its text, deleteStream by its number, 1. Both travel on
    // stream 0, in this order.
    EXPECT_EQ(hexOf(session.output()), hexOf("03 000000 000020 14 00000000"
                                             "  02 000b 4643556e7075626c697368  00 0000000000000000  05"
                                             "  02 0005 725f313034"
                                             "03 000000 000022 14 00000000"
                                             "  02 000c 64656c65746553747265616d  00 0000000000000000  05"
                                             "  00 3ff0000000000000"));
}

TEST(RtmpSession, AnswersPingsAndAcknowledgesByTheServersWindow) {
    RtmpSession session(kRoom, "r_104");
    greet(session);
    session.receive(QByteArray::fromHex("02 000000 000004 05 00000000 00000040")); // acknowledge every 64 bytes
    session.receive(QByteArray::fromHex("02 000000 000005 06 00000000 00001000 02"));
    EXPECT_EQ(hexOf(session.output()), hexOf("02 000000 000004 05 00000000 00001000"));
    session.receive(QByteArray::fromHex("02 000000 000006 04 00000000 0006 0000abcd"));
    EXPECT_EQ(hexOf(session.output()), hexOf("02 000000 000006 04 00000000 0007 0000abcd"));
    session.receive(QByteArray::fromHex("03 000000 000008 12 00000000 0000000000000000"));
    // 0x47 is 71, the bytes since the handshake, headers included: 16 + 17 + 18 + 20. After the
    // ping the count stood at 51, below the window of 64, so nothing was acknowledged then.
    EXPECT_EQ(hexOf(session.output()), hexOf("02 000000 000004 03 00000000 00000047"));
    // These 18 bytes bring the count to 89, less than a further window past 71, and this event,
    // unlike the ping, asks for no answer.
    session.receive(QByteArray::fromHex("02 000000 000006 04 00000000 0000 00000001")); // the stream begins
    EXPECT_TRUE(session.output().isEmpty());
    EXPECT_EQ(session.state(), State::Connecting);
}

TEST(RtmpSession, EndsOnARefusalOrWhatBreaksTheProtocol) {
    // Each case meets a session in State::Starting. The error answer ends it although transaction
    // 2 has been answered already, and the short messages carry fewer bytes than their type needs:
    // two of a window's four, one of a ping's four.
    const std::tuple<const char *, QByteArray, State> cases[] = {
        {"an error answer", command({"_error", 2, nullptr, Value::record({{"level", "error"}})}), State::Refused},
        {"a stream that is taken", status("error", "NetStream.Publish.BadName"), State::Refused},
        {"a chunk size of 0", QByteArray::fromHex("02 000000 000004 01 00000000 00000000"), State::Broken},
        {"a chunk size of gigabytes", QByteArray::fromHex("02 000000 000004 01 00000000 7fffffff"), State::Broken},
        {"an unknown message type", QByteArray::fromHex("03 000000 000001 07 00000000 00"), State::Broken},
        {"a command that is not AMF0", QByteArray::fromHex("03 000000 000003 14 00000000 020009"), State::Broken},
        {"a short window", QByteArray::fromHex("02 000000 000002 05 00000000 0001"), State::Broken},
        {"a short ping", QByteArray::fromHex("02 000000 000003 04 00000000 0006 00"), State::Broken},
    };
    for (const auto &[what, bytes, state] : cases) {
        RtmpSession session(kRoom, "r_104");
        start(session);
        // The leave to publish follows in the same bytes, so a session that read on after its end
        // would show up as Publishing.
        session.receive(bytes + status("status", "NetStream.Publish.Start"));
        EXPECT_EQ(session.state(), state) << what;
        session.sendSpeex("abc", 0);
        session.finish();
        EXPECT_TRUE(session.output().isEmpty()) << what;
    }

    RtmpSession session(kRoom, "r_104");
    // The version byte alone decides; the session does not wait for the block behind it.
    session.receive(QByteArray::fromHex("06"));
    EXPECT_EQ(session.state(), State::Broken);

    RtmpSession nameless(kRoom, "r_104");
    greet(nameless);
    // The second answer has text where the stream's number belongs.
    nameless.receive(command({"_result", 1, nullptr, nullptr}) + command({"_result", 2, nullptr, "one"}));
    EXPECT_EQ(nameless.state(), State::Broken);
}
