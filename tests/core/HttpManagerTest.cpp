/*
 * Sends requests to a scripted server and checks what the caller hears, which alert appears and
 * what becomes of the screen lock. ask() fills in the missing fields and sends, answer() replies
 * to the next request and waits for the work to end, and outcomes collect in `heard`. Tests in
 * which replies overlap or come late take requests from the server by hand, since finishWork()
 * cannot succeed while one is open. Where an alert offers a retry, it is heard only after
 * confirm() has pressed OK.
 */
#include "core/net/HttpManager.h"

#include "core/NetworkFixture.h"
#include "core/net/GuideManager.h"
#include "core/shell/NavManager.h"
#include "platform/data/Json.h"
#include "platform/device/Storage.h"

using HttpManager::Type;

namespace {

constexpr auto kMsgNo = ApiConfig::GET_ADDED_LESSON;

class Requests : public NetworkFixture {
protected:
    // Whatever the request leaves unset is filled in, so that its outcome shows in `heard`.
    HttpManager::RequestId ask(HttpManager::Request request = {}) {
        request.url = request.url.isEmpty() ? AppConfig::PDU_ADDRESS : request.url;
        request.msgNo = request.msgNo.isEmpty() ? kMsgNo : request.msgNo;
        if (!request.onReply.isSet())
            request.onReply = {this, [this](const Value &reply) { heard << Json::text(reply); }};
        // Unlike the fields above, this one is overwritten even if the test has set it.
        request.errorCallback = note("retry");
        return HttpManager::DoRequest(request);
    }

    void answer(const QByteArray &content, int status = 200) {
        server.nextRequest().answer(content, status);
        finishWork();
    }

    Callback<> note(const QString &what) {
        return {this, [this, what] { heard << what; }};
    }

    QStringList heard;
};

} // namespace

TEST_F(Requests, EachCallerHearsItsOwnReplyAndListenersHearAll) {
    std::vector<HttpManager::RequestId> announced;
    HttpManager::Dis.on(kMsgNo, this, [&](HttpManager::ReplyEvent &event) { announced.push_back(event.request()); });
    auto closedScreen = make<Owner>();
    // The owner of this callback dies before the reply comes, so the callback must not run.
    const auto first = ask({.onReply = {closedScreen.get(), [] { FAIL(); }}});
    const auto slow = server.nextRequest();
    closedScreen.reset();

    const auto second = ask();
    EXPECT_TRUE(isLocked());
    server.nextRequest().answer("12");
    // The first request is still open, so the wait is for the lock, which the second reply lifts
    // on its own.
    ASSERT_TRUE(runUntil([] { return !isLocked(); }));
    slow.answer("{}");
    finishWork();
    EXPECT_EQ(heard, QStringList{"12"});
    // Listeners hear the replies in the order of arrival, including the one whose caller has gone.
    EXPECT_EQ(announced, (std::vector{second, first}));
}

TEST_F(Requests, RawReplyNumbersAreNotParsed) {
    ask({.msgNo = ApiConfig::VERSION_MESSAGE});
    answer("<版本/>");
    // The text arrives as a plain string; the quotation marks come from Json::text() in ask().
    EXPECT_EQ(heard, QStringList{R"("<版本/>")"});
}

TEST_F(Requests, FailureShowsItsAlertAndOkRetriesOnce) {
    // A bad status counts as a network failure even with readable content, while a good status
    // with unreadable or empty content shows the reply alert.
    const std::tuple<QByteArray, int, const char *> cases[] = {
        {"{}", 500, kNetworkAlert}, {"<html>", 200, kReplyAlert}, {"", 200, kReplyAlert}};
    for (const auto &[content, status, alert] : cases) {
        heard.clear();
        ask();
        answer(content, status);
        EXPECT_FALSE(isLocked());
        EXPECT_TRUE(heard.isEmpty());
        confirm(alert);
        EXPECT_EQ(heard, QStringList{"retry"});
    }
}

TEST_F(Requests, EndedSessionLeadsToTheLoginScreenInsteadOfARetry) {
    // The action code is understood both as text and as a number, and each of the two codes has
    // its own alert.
    for (const auto &[reply, alert] :
         {std::pair{R"({"action":"5000"})", kReplyAlert}, {R"({"action":6200})", kNetworkAlert}}) {
        app.swapTo("ClassCenterView");
        NavManager::ShowNav();
        ask();
        answer(reply);
        // The screen stays until the alert is confirmed; only then does the login screen replace
        // the whole stack.
        EXPECT_EQ(app.screen(), "ClassCenterView");
        confirm(alert);
        app.settle();
        EXPECT_EQ(app.screens(), QStringList{"LoginView"});
        EXPECT_FALSE(NavManager::isShown());
    }
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(Requests, FailureFunctionReplacesTheAlertEvenAfterItsOwnerHasGone) {
    ask({.funReplaceAlert = note("quiet")});
    answer(R"({"action":5000})");
    // The temporary owner is destroyed at the end of this statement, before the answer. Its
    // function is then not called, but the alert stays away all the same.
    ask({.funReplaceAlert = {make<Owner>().get(), [] { FAIL(); }}});
    answer("", 404);
    EXPECT_FALSE(hasAlert());
    EXPECT_EQ(heard, QStringList{"quiet"});
}

TEST_F(Requests, OverdueRequestsFailTogetherAndSpareTheOthers) {
    ask({.waitTime = 5s});
    const auto late = server.nextRequest();
    ask({.waitTime = 5s});
    // Taken from the server and left unanswered, so that answer("2") below meets the third
    // request.
    server.nextRequest();
    ask();
    Clock::shiftWall(1h); // the date set forward brings no deadline nearer
    // The limit has to be exceeded, not just reached: nothing happens at 5 s, and the failure is
    // there after 6 s.
    Clock::advance(5s);
    EXPECT_FALSE(hasAlert());
    Clock::advance(1s);
    // This reply comes after the deadline, so "1" is not heard.
    late.answer("1");
    answer("2");
    confirm(kNetworkAlert);
    // Both overdue requests share one alert, and its OK runs both retries. The third request set
    // no limit here and still gets its reply.
    EXPECT_EQ(heard, (QStringList{"2", "retry", "retry"}));
    EXPECT_FALSE(hasAlert());
}

TEST_F(Requests, LongLockLeavesTheLockToTheCallerUntilAFailure) {
    HttpManager::LongLock = true;
    ask();
    EXPECT_FALSE(isLocked());
    answer("{}");
    // An upload raises the lock even under LongLock, and its successful reply leaves the lock up
    // for the caller to lift.
    ask({.url = AppConfig::ANSWER_IMG_UPLOADURL,
         .param = Value::record({{"imgData", Value::bytes("JPEG")}}),
         .type = Type::Upload});
    answer("{}");
    EXPECT_TRUE(isLocked());
    ask();
    answer("", 500);
    // A failure lifts the lock and also clears LongLock, so the caller cannot be left behind a
    // lock that nobody ends.
    EXPECT_FALSE(isLocked());
    EXPECT_FALSE(HttpManager::LongLock);
}

TEST_F(Requests, PictureBytesComeBackUnreadAndLiftNoLock) {
    Value reply;
    ask({.type = Type::ChatPicture, .otherParam = 3, .onReply = {this, [&](const Value &value) { reply = value; }}});
    // The same content would end the session in an ordinary request; for a picture it is handed
    // over as bytes.
    answer(R"({"action":5000})");
    EXPECT_EQ(reply["by"].toBytes(), R"({"action":5000})");
    EXPECT_EQ(reply["otherParam"], 3);
    EXPECT_TRUE(isLocked());
}

TEST_F(Requests, DownloadWaitsForOtherRequestsAndIsSaved) {
    Value progress;
    HttpManager::Dis.on(HttpManager::PROGRESS, this, [&](const Value &value) { progress = value; });
    ask();
    const auto earlier = server.nextRequest();
    // The limit of 1 s does not run while the download waits its turn: 10 s pass below and no
    // alert follows.
    ask({.type = Type::ExamPackage, .fileName = "7_1", .waitTime = 1s});
    Clock::advance(10s);
    EXPECT_FALSE(server.hasUnseen());
    earlier.answer("1");
    finishWork();
    // The download does not leave at the very moment the last request ends; the clock has to move
    // on first.
    Clock::advance(100ms);
    answer("package");
    EXPECT_EQ(Storage::read("examRes/7_1.zip"), "package");
    EXPECT_EQ(heard, (QStringList{"1", R"({"path":")" + Storage::nativePath("examRes/7_1.zip") + R"("})"}));
    // "package" is 7 bytes long, so the final progress is 7 of 7.
    EXPECT_EQ(Json::text(progress), R"({"now":7,"max":7})");
    EXPECT_FALSE(hasAlert());
}

TEST_F(Requests, EmptyOrMisnamedDownloadRetriesAtOnceAndKeepsTheOldFile) {
    Storage::write("adDir/ad.jpg", "old");
    // The first case has a good name but no content; the others have content but a name that leads
    // out of the folder or is empty.
    for (const auto &[name, content] : {std::pair{"ad", ""}, {"../ad", "new"}, {"..", "new"}, {"", "new"}}) {
        heard.clear();
        ask({.type = Type::Advert, .fileName = name});
        answer(content);
        EXPECT_EQ(heard, QStringList{"retry"}) << name;
    }
    EXPECT_FALSE(hasAlert());
    // The listing also shows that no partial file is left beside the old one.
    EXPECT_EQ(Storage::list("adDir"), QStringList{"ad.jpg"});
    EXPECT_EQ(Storage::read("adDir/ad.jpg"), "old");
}

TEST_F(Requests, ErrorPageOrUnwritableDownloadIsANetworkFailure) {
    ask({.type = Type::ExamPackage, .fileName = "7"});
    answer("Not found", 404);
    confirm(kNetworkAlert);
    EXPECT_FALSE(Storage::exists("examRes/7.zip"));

    // A file of this name keeps the folder from being created, so the write must fail.
    Storage::write("examRes", "a file where the folder belongs");
    ask({.type = Type::ExamPackage, .fileName = "7"});
    answer("package");
    EXPECT_FALSE(isLocked());
    confirm(kNetworkAlert);
    EXPECT_EQ(heard, (QStringList{"retry", "retry"}));
}

TEST_F(Requests, HintFlagsExistFromTheLoginOnAndAreUploadedUntilAnyReply) {
    using namespace GuideManager;
    // Before SetGuideData() there is no record to write to, so the value is lost and reads as 0.
    SetValToPro(doSetHeadImgGuide, 1);
    EXPECT_EQ(GetValFromPro(doSetHeadImgGuide), 0);
    SetGuideData(Value::record());
    // Reading an unknown flag also enters it with 0, which is why "other" is part of the upload
    // below.
    EXPECT_EQ(GetValFromPro("other"), 0);
    SetValToPro(doSetHeadImgGuide, 1);

    Dis.on(UPLOAD_OK, this, [this] { heard << "uploaded"; });
    sendObjToServer();
    answer("", 500);
    confirm(kNetworkAlert);
    // This request is the retry started by the OK of the alert; the test does not send again.
    const auto request = server.nextRequest();
    EXPECT_EQ(request.body, R"({"accountID":7,"account":"ming","token":"T",)"
                            R"("guide":"%7B%22other%22%3A0%2C%22m_do_set_headImg%22%3A1%7D","action":"2700"})");
    // The content of the reply does not matter: even "FAILED" counts as uploaded.
    request.answer(R"({"retCode":"FAILED"})");
    finishWork();
    EXPECT_EQ(heard, QStringList{"uploaded"});
}
