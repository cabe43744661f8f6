/*
 * Checks that an explanation clip is an FLV whose bytes stay the same for equal arguments, and
 * that a teacher's voice on a media server is heard until it is destroyed, after which a student
 * publishes the same stream.
 */
#include "standin/Sounds.h"

#include "platform/media/MediaRoom.h"
#include "support/AudioTwins.h"
#include "support/Loop.h"
#include "support/MediaServer.h"

#include <QtEndian>
#include <gtest/gtest.h>

TEST(Sounds, ExplanationStatesItsLengthAndDependsOnItsSeed) {
    const auto clip = standin::explanationClip(12, 1);
    ASSERT_TRUE(clip.startsWith("FLV"));
    // The length is given because the key holds a zero byte, at which a plain C string would end.
    const QByteArray durationKey("duration\0", 9); // with the mark of the number that follows it
    EXPECT_EQ(qFromBigEndian<double>(clip.constData() + clip.indexOf(durationKey) + durationKey.size()), 12.0);
    EXPECT_EQ(clip, standin::explanationClip(12, 1));
    EXPECT_NE(clip, standin::explanationClip(12, 2));
}

TEST(Sounds, TeacherIsHeardAndLeavesTheStreamToAStudent) {
    const MediaServer server;
    AudioTwins twins;
    const auto address = server.address() + "104";
    std::optional<standin::TeacherVoice> teacher(std::in_place, address, "r_104");
    MediaRoom listener(address, {});
    MediaRoom student(address, {});
    ASSERT_TRUE(runUntil([&] { return listener.isConnected() && student.isConnected(); }));
    listener.play("r_104");
    EXPECT_TRUE(twins.waitToHear());

    teacher.reset();
    // A set pitch tells the student's hum from other sound.
    twins.hum(1500);
    student.publish("r_104", {.echoCancelling = false});
    EXPECT_TRUE(twins.waitToHear(1500));
}
