/*
 * Plays clips from a local server and judges the playing mostly by what the audio twins heard. The
 * seconds of a test clip differ in pitch, so the pitch tells the place in the clip independently
 * of the player's own position. The clock is frozen, so playing advances only with
 * Clock::advance(), while downloads and notices need the event loop, which settled() and
 * runUntil() wait on. A test thus opens a clip, lets the notices settle, and only then moves the
 * time.
 */
#include "platform/media/ClipPlayer.h"

#include "platform/media/Notices.h"
#include "support/AudioTwins.h"

#include <QDataStream>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>

using testing::ElementsAre;
using testing::IsEmpty;
using enum ClipPlayer::Notice;

namespace {

// Starts at 300 for second 0 and reaches 800 for second 5, which leaves a pitch of 0 to stand for
// silence.
int pitchOfSecond(int second) {
    return 300 + 100 * second;
}

// Six seconds of Speex, each with a pitch of its own.
QByteArray ladderClip() {
    SampleBuffer voice;
    for (int second = 0; second < 6; ++second)
        std::ranges::copy(tone(pitchOfSecond(second), 1s), std::back_inserter(voice));
    return Audio::engine()->encodeClip(voice);
}

// An FLV file without metadata, of 22 kHz stereo PCM: one tag for each of the given seconds.
QByteArray pcmClip(std::initializer_list<int> seconds) {
    QByteArray file = QByteArray::fromHex("464c5601 04 00000009 00000000");
    QDataStream out(&file, QIODevice::Append);
    for (const int second : seconds) {
        QByteArray body(1, '\x3b');
        // Puts the two bytes of each sample in twice, once for the left and once for the right.
        for (const auto sample : tone(pitchOfSecond(second), 1s, 22'050))
            body += QByteArray(reinterpret_cast<const char *>(&sample), 2).repeated(2);
        // QDataStream writes big-endian, as FLV requires. The first word packs tag type 8, audio,
        // above a 24-bit size. The second holds the time in milliseconds above a byte for its
        // extension, so second 3 becomes 3000 << 8. The last two fields together are the 24-bit
        // stream id.
        out << quint32(8 << 24 | body.size()) << quint32(second * 1000 << 8) << quint16(0) << quint8(0);
        out.writeRawData(body.constData(), int(body.size()));
        // A tag is followed by its whole size, which includes the 11 bytes of header just written.
        out << quint32(11 + body.size());
    }
    return file;
}

class RecordedClip : public testing::Test {
protected:
    RecordedClip() {
        Clock::freeze(0);
        EXPECT_TRUE(_server.listen(QHostAddress::LocalHost));
    }

    // Opens a clip and answers its request with these bytes. The connection stays open.
    void openWith(const QByteArray &answer) {
        player.open(QString("http://127.0.0.1:%1/1_2_3.flv").arg(_server.serverPort()));
        ASSERT_TRUE(runUntil([&] { return _server.hasPendingConnections(); }));
        peer = _server.nextPendingConnection();
        ASSERT_TRUE(runUntil([&] { return peer->bytesAvailable() > 0; }));
        peer->write(answer);
    }

    static QByteArray found(const QByteArray &body) {
        // The length tells where the body ends, as the connection stays open. If a test sends only
        // half of this, the player can tell that more is due.
        return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
    }

    int pitchAfter(Duration time) {
        // Drops what was heard before, so the pitch belongs to this stretch alone. If the stretch
        // crosses several seconds, the last one counts: 1500 ms from the start give the pitch of
        // second 1.
        twins.forget();
        Clock::advance(time);
        return twins.pitch();
    }

    AudioTwins twins;
    Notices<ClipPlayer::Notice> notices;
    // Declared after the twins and the notices, so that its listener exists when it is built and
    // it is destroyed before either of them.
    ClipPlayer player{notices.listener()};
    QTcpSocket *peer = nullptr;

private:
    QTcpServer _server;
};

TEST_F(RecordedClip, PlaysByTheClockThroughPauseAndMuteToItsEnd) {
    openWith(found(ladderClip()));
    EXPECT_THAT(notices.settled(), ElementsAre(Started, Metadata, BufferFull));
    EXPECT_EQ(player.duration(), 6s);
    EXPECT_THAT(twins.heard(), IsEmpty());
    EXPECT_EQ(pitchAfter(1500ms), pitchOfSecond(1));
    EXPECT_EQ(twins.heardTime(), 1500ms);

    player.pause();
    EXPECT_EQ(pitchAfter(10s), 0);
    player.resume();
    player.setMuted(true);
    // A muted clip runs on, here from 1.5 to 2.5 s, whereas the pause before it did not move the
    // place. The next second therefore ends at 3.5 s, in second 3.
    EXPECT_EQ(pitchAfter(1s), 0);
    player.setMuted(false);
    EXPECT_EQ(pitchAfter(1s), pitchOfSecond(3));
    EXPECT_EQ(player.position(), 3500ms);

    // Only 2.5 s are left, so this runs past the end, and the position must stop there.
    Clock::advance(3s);
    EXPECT_THAT(notices.settled(), ElementsAre(Ended));
    EXPECT_NEAR(player.position().count(), 6000, 40);
    EXPECT_EQ(Timer::liveTimers(), 0);

    // The timers are gone after the end, and a seek alone sets the clip playing again.
    player.seek(0s);
    EXPECT_EQ(pitchAfter(500ms), pitchOfSecond(0));
}

TEST_F(RecordedClip, SeekLandsOnTheRightSecondWithOrWithoutRanges) {
    const auto clip = ladderClip();
    const auto size = QByteArray::number(clip.size());
    const QByteArray partial = "HTTP/1.1 206 Partial Content\r\nAccept-Ranges: bytes\r\nContent-Range: bytes 0-"
                               + QByteArray::number(clip.size() - 1) + "/" + size + "\r\nContent-Length: " + size;
    for (const auto &answer : {found(clip), QByteArray(partial + "\r\n\r\n" + clip)}) {
        openWith(answer);
        notices.settled();
        // Jumps both forwards and backwards, up to the last second of the clip.
        for (const int second : {4, 1, 5, 0}) {
            player.seek(second * 1s);
            EXPECT_THAT(notices.settled(), ElementsAre(SeekDone));
            EXPECT_EQ(pitchAfter(140ms), pitchOfSecond(second));
            // 140 and 840 ms add up to 980, just short of a second, so the right pitch must be
            // there soon after the seek and still near the end of that second.
            EXPECT_EQ(pitchAfter(840ms), pitchOfSecond(second));
        }
        player.pause();
        // The clip lasts 6 s, so 7 s and -1 s are refused. The valid seek after them is carried
        // out without ending the pause.
        player.seek(7s);
        player.seek(-1s);
        player.seek(2s);
        EXPECT_THAT(notices.settled(), ElementsAre(SeekInvalidTime, SeekInvalidTime, SeekDone));
        EXPECT_FALSE(player.isPlaying());
    }
}

TEST_F(RecordedClip, PlaysWhileItDownloadsAndASeekWaitsForItsPlace) {
    const auto answer = found(ladderClip());
    openWith(answer.first(answer.size() / 2));
    ASSERT_TRUE(notices.waitFor(BufferFull));
    EXPECT_EQ(pitchAfter(400ms), pitchOfSecond(0));
    // Half of the answer does not reach second 5. The 2 s spent waiting must not be skipped in the
    // clip, or its end would have passed when the rest arrives.
    player.seek(5s);
    EXPECT_EQ(pitchAfter(2s), 0);
    peer->write(answer.sliced(answer.size() / 2));
    // waitFor() took nothing away, so the list still begins with the notices of the start.
    EXPECT_THAT(notices.settled(), ElementsAre(Started, Metadata, BufferFull, SeekDone));
    EXPECT_EQ(pitchAfter(200ms), pitchOfSecond(5));
}

TEST_F(RecordedClip, BrokenDownloadPlaysWhatCameAndFailsASeekBeyondIt) {
    const auto answer = found(ladderClip());
    openWith(answer.first(answer.size() / 2));
    peer->disconnectFromHost();
    notices.settled();
    // The rest can no longer come, so this seek fails and leaves the playing place alone: the next
    // 1500 ms run from the start into second 1.
    player.seek(5s);
    EXPECT_EQ(pitchAfter(1500ms), pitchOfSecond(1));
    Clock::advance(3s);
    EXPECT_THAT(notices.settled(), ElementsAre(SeekFailed, Ended));
}

TEST_F(RecordedClip, OtherCodecKeepsTimeAcrossSilencesLeftOut) {
    openWith(found(pcmClip({0, 3, 4})));
    // Without metadata in the file there is neither a Metadata notice nor a duration.
    EXPECT_THAT(notices.settled(), ElementsAre(Started, BufferFull));
    EXPECT_EQ(player.duration(), std::nullopt);
    EXPECT_EQ(pitchAfter(900ms), pitchOfSecond(0));
    // Runs from 0.9 to 2.98 s. The seconds left out must last their full time as silence, and
    // second 3 then begins within the next 140 ms.
    EXPECT_EQ(pitchAfter(2080ms), 0);
    EXPECT_EQ(pitchAfter(140ms), pitchOfSecond(3));
    // The target lies in the gap, so 980 ms of silence must follow before second 3 is heard.
    player.seek(2s);
    EXPECT_EQ(pitchAfter(980ms), 0);
    EXPECT_EQ(pitchAfter(140ms), pitchOfSecond(3));
}

TEST_F(RecordedClip, KeepsTimeWithTheSystemsDevicesOrWithNone) {
    // The twins are out of use from here on, so the place is read from the player. The clip is
    // silent because it may reach a real loudspeaker.
    Audio::useDevices(nullptr);
    openWith(found(Audio::engine()->encodeClip(tone(0, 2s))));
    notices.settled();
    Clock::advance(1s);
    EXPECT_EQ(player.position(), 1s);
}

TEST_F(RecordedClip, AnythingButAnFlvFileOverHttpIsNotFound) {
    QTemporaryFile local;
    ASSERT_TRUE(local.open());
    local.write(ladderClip());
    // The clip has to be on the disk, so that a player which did open local files would find a
    // playable one.
    local.flush();
    const auto localAddress = "file:" + local.fileName().toUtf8();
    // The second and third answers lead to the local clip, by a redirect and by a playlist. The
    // last is a real clip cut off after 20 bytes.
    const QByteArray answers[] = {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n",
                                  "HTTP/1.1 302 Found\r\nLocation: " + localAddress + "\r\n\r\n",
                                  found("ffconcat version 1.0\nfile " + localAddress + "\n"), found(""),
                                  found(ladderClip().first(20))};
    for (const auto &answer : answers) {
        openWith(answer);
        peer->disconnectFromHost();
        EXPECT_THAT(notices.settled(), ElementsAre(NotFound)) << answer.toStdString();
    }
    player.open(localAddress);
    // Nothing is open after the failure, so the seek fails too.
    player.seek(1s);
    EXPECT_THAT(notices.settled(), ElementsAre(NotFound, SeekFailed));
}

TEST_F(RecordedClip, DamagedClipsDoNoHarm) {
    const auto clip = ladderClip();
    for (const int stride : {7, 61, 499}) {
        auto damaged = clip;
        // Leaves the first 300 bytes whole, then overwrites one byte in every 7, 61 or 499.
        for (auto at = 300; at < damaged.size(); at += stride)
            damaged[at] = char(at * 37);
        openWith(found(damaged));
        notices.settled();
        player.seek(3s);
        Clock::advance(10s);
        // A seek to 3 s and 10 s on the clock add up to 13 s. Damaged times in the file must not
        // carry the position beyond that.
        EXPECT_LE(player.position(), 13s);
        notices.settled();
    }
}

TEST_F(RecordedClip, ClosingDropsAHungConnectionAndNoticesOnTheirWay) {
    // The request has arrived but gets no answer, so close() meets a connection that is still
    // waiting. The server's side must then see it end.
    openWith("");
    player.close();
    EXPECT_THAT(notices.settled(), IsEmpty());
    EXPECT_TRUE(runUntil([&] { return peer->state() == QTcpSocket::UnconnectedState; }, 5s));

    player.open("nowhere");
    // The failure of this address may already be on its way as a notice, which must not arrive
    // after closing.
    player.close();
    EXPECT_THAT(notices.settled(), IsEmpty());
}

} // namespace
