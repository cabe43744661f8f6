/*
 * Talks to a running standin Service over local connections and checks what it answers, what it
 * notes down and what it changes in its school. For HTTP, fetch sends a request and waits; send
 * and awaitReply are used apart where a test has to act while a reply is held back. For the link,
 * StandinLink collects the types of the frames that arrive. Requests are served from the event
 * loop, so the tests wait with runUntil for a state and do not expect it right after sending.
 */
#include "standin/Service.h"

#include "platform/data/Json.h"
#include "platform/net/FrameCodec.h"
#include "platform/net/Http.h"
#include "platform/net/TcpClient.h"
#include "support/Loop.h"

#include <QImage>
#include <gmock/gmock.h>

using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class StandinHttp : public testing::Test, public Owner {
protected:
    // Held replies go by this clock, so a delay ends when a test advances it and not while the
    // test waits.
    StandinHttp() { Clock::freeze(Clock::wallMs()); }

    void send(const QString &path, std::optional<QByteArray> body = {}, const QByteArray &contentType = {}) {
        Http::Request request{.url = service.url(path), .body = std::move(body)};
        if (!contentType.isEmpty())
            request.headers["Content-Type"] = contentType;
        // Without this awaitReply would return the reply to the request before.
        reply.reset();
        // Replacing the handle does not end the earlier request: a held one still reports here
        // after a later fetch, which the test of a reply held alone relies on.
        transfer = Http::send(request, {this, [this](const Http::Reply &received) { reply = received; }});
    }

    Http::Reply awaitReply() {
        EXPECT_TRUE(runUntil([this] { return reply.has_value(); }));
        return reply.value_or(Http::Reply());
    }

    Http::Reply fetch(const QString &path, std::optional<QByteArray> body = {}, const QByteArray &contentType = {}) {
        send(path, std::move(body), contentType);
        return awaitReply();
    }

    // A sound upload of hint flags, but for the changes.
    [[nodiscard]] QByteArray hintFlags(Members changes = {}) const {
        const auto body = Value::record({{"action", "2700"},
                                         {"token", token},
                                         {"accountID", sample::student.id},
                                         {"account", sample::student.account},
                                         {"guide", "%7B%7D"}});
        // Changes replace the sound fields. One changed to an empty value counts as missing for
        // the service, as the first case of OnlyASoundRequestChangesTheSchool shows.
        for (const auto &[key, value] : changes)
            body.set(key, value);
        return Json::write(body);
    }

    [[nodiscard]] QString storedFlags() { return service.school().student(sample::student)->guide; }

    Service service;
    const QString token = service.school().signIn(sample::student);
    Http::Handle transfer;
    std::optional<Http::Reply> reply;
};

TEST_F(StandinHttp, OnlyASoundRequestChangesTheSchool) {
    // Requests of the wrong form get 400 and are noted as malformed. Those in good form whose
    // token does not fit the account get 403 and leave no note.
    const struct {
        QByteArray body;
        int status;
        QStringList malformed;
    } cases[] = {
        {hintFlags({{"guide", {}}}), 400, {"2700: field \"guide\" is missing"}},
        {hintFlags({{"accountID", "50001"}}), 400, {"2700: field \"accountID\" is not a number"}},
        {hintFlags({{"action", "9999"}}), 400, {"9999: there is no such route"}},
        {"data=" + hintFlags(), 400, {"2700: the body has the wrong form"}},
        {hintFlags({{"token", "guessed"}}), 403, {}},
        {hintFlags({{"accountID", sample::secondStudent.id}}), 403, {}},
    };
    for (const auto &[body, status, malformed] : cases) {
        // The notes pile up over the cases, so just those added by this one are compared.
        const auto before = service.malformed().size();
        EXPECT_EQ(fetch(kPduPath, body).status, status) << body.data();
        EXPECT_EQ(service.malformed().mid(before), malformed);
    }
    EXPECT_EQ(storedFlags(), "");

    EXPECT_TRUE(fetch(kPduPath + "?n=0.5", hintFlags()).ok);
    EXPECT_EQ(storedFlags(), "%7B%7D");
    // Refused requests count too: five of the cases name this action, and the sound one makes six.
    EXPECT_EQ(service.count("2700"), 6);
    EXPECT_EQ(service.lastBody("2700")["guide"], "%7B%7D");
}

TEST_F(StandinHttp, RoutesShareAnActionOrPathAndGetTheirFormOfBody) {
    // The route that asks for type 2 and the general one share action 77; type 3 falls to the
    // general one.
    service.pdu({"77", "type", 2}, [](auto &) { return Reply::text("two"); });
    service.pdu("77", [](auto &) { return Reply::text("other"); });
    service.form({"/shared", "action", 7}, [](const Request &request) { return Reply::text(request.text("name")); });
    service.upload({"/shared", "data", "a,b"}, [](const Request &request) { return Reply::bytes(request.bytes()); });

    EXPECT_EQ(fetch(kPduPath, R"({"action":"77","type":2})").body, "two");
    EXPECT_EQ(fetch(kPduPath, R"({"action":"77","type":3})").body, "other");
    // The text behind "data=" is taken as it stands: the escape is not decoded, the plus sign
    // stays, and the ampersand does not end the field.
    EXPECT_EQ(fetch("/shared?action=7", R"(data={"name":"李%41&+"})").body, "李%41&+");
    const QByteArray large(3'000'000, '\xff');
    // Compared inside EXPECT_TRUE, so that a failure does not print three million bytes.
    EXPECT_TRUE(fetch("/shared?data=a,b", large, "application/octet-stream").body == large);
    EXPECT_THAT(service.order(), ElementsAre("77", "77", "/shared", "/shared"));
    EXPECT_THAT(service.malformed(), IsEmpty());
}

TEST_F(StandinHttp, FaultsStrikeTheirRequestOnceAndInOrder) {
    // A fault waits for its own route. This one must not touch the requests below, which would
    // then hang.
    service.failNext("/elsewhere", Fault::hang());
    for (const auto &fault : {Fault::refuse(503), Fault::drop(), Fault::garble(), Fault::empty()})
        service.failNext("2700", fault);

    EXPECT_EQ(fetch(kPduPath, hintFlags()).status, 503);
    EXPECT_FALSE(fetch(kPduPath, hintFlags()).ok);
    EXPECT_FALSE(Json::parse(fetch(kPduPath, hintFlags()).body));
    EXPECT_EQ(fetch(kPduPath, hintFlags()).body, "");
    // None of the four struck requests reached the school, though all of them are in the count of
    // five below.
    EXPECT_EQ(storedFlags(), "");
    EXPECT_EQ(fetch(kPduPath, hintFlags()).body, R"({"retCode":"SUCCESS"})");
    EXPECT_EQ(service.count(), 5);

    // Named without a route, the fault strikes whatever comes next. It strikes once, but the
    // session it ended stays ended, so the second request is turned away as well.
    service.failNext(Fault::expireSession());
    EXPECT_EQ(fetch(kPduPath, hintFlags()).body, R"({"action":5000})");
    EXPECT_EQ(fetch(kPduPath, hintFlags()).body, R"({"action":5000})");
}

TEST_F(StandinHttp, HeldRepliesFollowTheAppsClockAndItsConnections) {
    service.failNext(Fault::delay(6s));
    send(kPduPath, hintFlags());
    // The clock may move only once the service holds the reply, since the six seconds run from
    // then.
    ASSERT_TRUE(runUntil([&] { return service.heldReplies() == 1; }));
    Clock::advance(5999ms);
    EXPECT_EQ(service.heldReplies(), 1);
    Clock::advance(1ms);
    EXPECT_TRUE(awaitReply().ok);

    // An empty route stands for any request, and the 2 lets the fault strike twice: once for the
    // request that is cancelled, once for the one that is released.
    service.failNext({}, Fault::hang(), 2);
    send(kPduPath, hintFlags());
    ASSERT_TRUE(runUntil([&] { return service.heldReplies() == 1; }));
    transfer.cancel();
    // Cancelling closes the connection, and the service lets go of a reply that nobody waits for.
    ASSERT_TRUE(runUntil([&] { return service.heldReplies() == 0; }));
    send(kPduPath, hintFlags());
    ASSERT_TRUE(runUntil([&] { return service.heldReplies() == 1; }));
    service.release();
    EXPECT_TRUE(awaitReply().ok);
}

TEST_F(StandinHttp, AReplyHeldAloneCutsOffTheOthersAndALostOneIsServedAllTheSame) {
    service.failNext({}, Fault::hangAlone());
    send(kPduPath, hintFlags({{"guide", "%7B%22held%22%3A1%7D"}}));
    ASSERT_TRUE(runUntil([&] { return service.heldReplies() == 1; }));
    // While the first reply is held alone, this request is cut off and changes nothing. It still
    // counts.
    EXPECT_FALSE(fetch(kPduPath, hintFlags({{"guide", "%7B%22beside%22%3A1%7D"}})).ok);
    EXPECT_EQ(storedFlags(), "");
    EXPECT_EQ(service.count(), 2);

    // The failed fetch left its reply here, and awaitReply would take it for the held one.
    reply.reset();
    // The held request is carried out now, but its reply never arrives: the app sees a failure
    // although the flags are stored.
    service.releaseLost();
    EXPECT_FALSE(awaitReply().ok) << "the held reply is lost";
    EXPECT_EQ(storedFlags(), "%7B%22held%22%3A1%7D");
    EXPECT_TRUE(fetch(kPduPath, hintFlags({{"guide", "%7B%22after%22%3A1%7D"}})).ok);
    EXPECT_EQ(storedFlags(), "%7B%22after%22%3A1%7D");
}

TEST_F(StandinHttp, ComesBackOnItsPortWithItsSessions) {
    const auto port = service.httpPort();
    // A second service cannot take the port and says so in its error.
    EXPECT_EQ(Service({.httpPort = port}).error(), QString("port %1 is in use").arg(port));
    service.stop();
    EXPECT_EQ(fetch(kPduPath, hintFlags()).status, 0);
    service.start();
    EXPECT_EQ(service.httpPort(), port);
    // The token is the one from before the stop, so sessions outlast it.
    EXPECT_TRUE(fetch(kPduPath, hintFlags()).ok);
}

TEST_F(StandinHttp, ServesHeadsAndAnswerPictures) {
    // Account and token are empty: heads are served without signing in.
    const auto headAsGuest = [&](const QString &account) {
        const auto body = Value::record(
            {{"another_user", account}, {"another_role", 0}, {"account", ""}, {"role", 1}, {"token", ""}});
        return fetch("/rest/common/downloadHeadImage", Json::write(body), "application/json");
    };
    const auto head = headAsGuest(sample::teacher.account).body;
    EXPECT_FALSE(QImage::fromData(head).isNull());
    EXPECT_EQ(fetch("/share/rest/common/downloadHeadImage2?account=wangxiaoyan&role=0&sex=1").body, head);
    // A teacher without a head gets an empty body, whereas an unknown answer picture below is a
    // 404.
    EXPECT_EQ(headAsGuest(sample::newTeacher.account).body, "");
    EXPECT_FALSE(QImage::fromData(fetch("/zizezo_rs/answerImage/" + sample::answerPhoto).body).isNull());
    EXPECT_EQ(fetch("/zizezo_rs/answerImage/none.jpg").status, 404);
    EXPECT_THAT(service.malformed(), IsEmpty());
}

class StandinLink : public testing::Test, public Owner {
protected:
    StandinLink() {
        // The tests may send at once, as the connection stands before their first line.
        EXPECT_TRUE(runUntil([this] { return client.isConnected(); }));
    }

    void onReceived(const QByteArray &bytes) {
        // Bytes come in pieces that need not match the frames, so the reader keeps an unfinished
        // one, and the loop takes out every frame that is complete.
        reader.append(bytes);
        while (const auto frame = reader.next())
            received.push_back((*frame)["pduType"].toInt());
    }

    void logIn(const QString &token) { client.send(Link::encode(1030, Value::list({sample::student.id, token}))); }

    Service service;
    Link &link = service.link();
    FrameCodec::Reader reader;
    std::vector<int> received;
    bool isLost = false;
    // Declared last, as it needs the service's port to connect and its handlers use the members
    // above, which outlive it this way.
    TcpClient client{"127.0.0.1",
                     service.linkPort(),
                     {.received = {this, &StandinLink::onReceived}, .lost = {this, [this] { isLost = true; }}}};
};

TEST_F(StandinLink, CarriesFramesBothWaysUntilDropped) {
    link.on(4000, "8", [](const Frame &frame) { frame.reply(frame.id(1)); });
    std::vector<int> left;
    link.onLeave([&](int accountId) { left.push_back(accountId); });
    logIn(service.school().signIn(sample::student));
    // Two frames in one write are told apart. The first lacks the field its handler asks for, so
    // it is noted as malformed and gets no answer, and the link goes on.
    client.send(Link::encode(4000, Value::list({"8"})) + Link::encode(4000, Value::list({"8", "4001"})));
    client.send(Link::encode(1000));
    ASSERT_TRUE(runUntil([&] { return received.size() == 3; }));
    EXPECT_THAT(service.malformed(), ElementsAre("link 4000: field \"1\" is missing"));

    // A frame sent in pieces arrives as one, a broken one yields none, and one for a student who
    // is not on the link does not come here. Type 3, sent last, proves that the reader still works
    // after the broken one.
    link.sendSplit(sample::student, 1);
    link.sendBroken(sample::student);
    link.send(sample::secondStudent, 2);
    link.send(sample::student, 3);
    ASSERT_TRUE(runUntil([&] { return received.size() == 5; }));
    EXPECT_THAT(received, ElementsAre(1030, 4001, 5001, 1, 3));

    link.drop();
    EXPECT_TRUE(runUntil([&] { return isLost; }));
    EXPECT_FALSE(link.isOnline(sample::student));
    EXPECT_THAT(left, ElementsAre(sample::student.id));
}

TEST_F(StandinLink, ClosesOnAnotherAccountsToken) {
    // The token is genuine but belongs to another account than the id sent with it. The link
    // closes without any answer.
    logIn(service.school().signIn(sample::secondStudent));
    EXPECT_TRUE(runUntil([&] { return isLost; }));
    EXPECT_THAT(received, IsEmpty());
}

} // namespace
