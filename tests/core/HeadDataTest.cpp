/*
 * Drives the store of head pictures against a scripted server: a test asks for accounts, answers
 * the requests as they arrive, then checks what was stored and announced. Requests leave one at a
 * time, so an answer, or a time limit running out, lets the next one go, and answers have to
 * follow the order of the calls. finishWork() comes before the checks, because a picture is stored
 * only after its reply has been worked through.
 */
#include "core/base/HeadData.h"

#include "core/NetworkFixture.h"
#include "core/base/BitMapDataManager.h"
#include "platform/data/Json.h"
#include "platform/media/Images.h"

using namespace HeadData;

namespace {

QByteArray widePicture() {
    // Wider than high, so that a stored size of 170 by 170 proves the picture was made square.
    QImage picture(340, 200, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return Images::encodePng(picture);
}

class Heads : public NetworkFixture {
protected:
    void want(const QStringList &accounts, int sex = 0) {
        for (const auto &account : accounts) {
            Dis.on(account, this, &Heads::onStored);
            getHeadFromServer(account, sex);
        }
    }

    WireServer::Request requestFor(const QString &account) {
        auto request = server.nextRequest();
        EXPECT_EQ(Json::parse(request.body).value()["another_user"], account);
        return request;
    }

    void onStored(Event &event) { announced << event.type(); }

    QStringList announced;
};

} // namespace

TEST_F(Heads, AreFetchedOneAtATimeAndStoredAsSquares) {
    // "li" is asked for three times but must cost one request: a second one would stay unanswered
    // and finishWork() would fail. onStored is registered three times too, yet "li" is announced
    // once.
    want({"wang", "li", "li", "li"});
    const auto first = server.nextRequest();
    EXPECT_EQ(first.body, R"({"another_user":"wang","another_role":0,"account":"ming","role":1,"token":"T"})");
    EXPECT_FALSE(server.hasUnseen());
    first.answer(widePicture());
    requestFor("li").answer(widePicture());
    finishWork();
    EXPECT_THAT(announced, testing::UnorderedElementsAre("wang", "li"));
    EXPECT_EQ(getHeadData("wang").size(), QSize(170, 170));

    // Storing a null picture removes the old one and still counts as a change, hence the third
    // announcement.
    setHeadData("wang", {});
    EXPECT_TRUE(getHeadData("wang").isNull());
    EXPECT_EQ(announced.size(), 3);
}

TEST_F(Heads, OnlyAnEmptyReplyStoresTheDefaultAndNothingIsAnnounced) {
    want({"error", "garbage", "girl"}, 1);
    want({"boy"}, 0);
    requestFor("error").answer("", 404);
    requestFor("garbage").answer("no picture");
    requestFor("girl").answer("");
    requestFor("boy").answer("");
    finishWork();
    EXPECT_TRUE(getHeadData("error").isNull());
    EXPECT_TRUE(getHeadData("garbage").isNull());
    // The default picture goes through setHeadData() as well, so both sides of the comparison have
    // had the same treatment. Nobody listens for "expected", so it leaves the list of
    // announcements empty.
    setHeadData("expected", BitMapDataManager::getBitMapData("/res/global/ic_head_girl.png"), true);
    EXPECT_EQ(getHeadData("girl"), getHeadData("expected"));
    EXPECT_NE(getHeadData("girl"), getHeadData("boy"));
    EXPECT_TRUE(announced.isEmpty());
    EXPECT_FALSE(hasAlert());
}

TEST_F(Heads, HangingDownloadIsCutOffEvenAfterALogout) {
    want({"slow", "dropped"});
    const auto slow = requestFor("slow");
    // The request for "slow" is already under way and keeps its place after the cache is cleared,
    // while the waiting "dropped" is forgotten.
    cearCache();
    want({"next"});
    // The limit is 1000 ms: after 999 ms "next" is still held back, and one more millisecond lets
    // it go. The late answer for "slow" is then neither stored nor announced.
    Clock::advance(999ms);
    EXPECT_FALSE(server.hasUnseen());
    Clock::advance(1ms);
    slow.answer(widePicture());
    requestFor("next").answer(widePicture());
    finishWork();
    EXPECT_EQ(announced, QStringList{"next"});
}
