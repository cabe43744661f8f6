/*
 * Runs Http::send() against a local server whose answers each test writes by hand. The callbacks
 * store the latest reply and progress in the fixture, and the tests read them there once the event
 * loop has run. Most cases concern what must not happen: a body sent twice, a redirect followed
 * without end, a failed reply that still hands out its content, or a callback after the caller has
 * let go.
 */
#include "platform/net/Http.h"

#include "platform/events/Async.h"
#include "support/Loop.h"
#include "support/WireServer.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::StartsWith;

namespace {

class HttpClient : public testing::Test, public Owner {
protected:
    Http::Handle send(Http::Request request) {
        // Clears the reply of an earlier request, which result() would otherwise take for the new
        // one. The progress is kept.
        reply.reset();
        return Http::send(std::move(request), {this, [this](const Http::Reply &result) { reply = result; }},
                          {this, [this](Http::Progress latest) { progress = latest; }});
    }

    Http::Reply result() {
        // Waits for all pending work, not just this reply, so a request left hanging must be
        // cancelled first. If no reply came, value() throws.
        EXPECT_TRUE(runUntil([] { return PendingWork::count() == 0; }));
        return reply.value();
    }

    WireServer server;
    std::optional<Http::Reply> reply;
    Http::Progress progress;
};

} // namespace

TEST_F(HttpClient, PostsAFormUnlessToldOtherwiseAndReportsProgress) {
    const auto large = QByteArray("0123456789").repeated(100'000);
    // The handle is dropped at once and the request still completes: letting go of it does not
    // cancel.
    send({.url = server.url("/pay?data=%7B%22a%22:1%7D"), .body = large});
    auto request = server.nextRequest();
    EXPECT_THAT(request.head.toStdString(), StartsWith("POST /pay?data=%7B%22a%22:1%7D HTTP/1.1"));
    EXPECT_THAT(request.head.toStdString(), HasSubstr("application/x-www-form-urlencoded"));
    EXPECT_TRUE(request.body == large);
    request.answer(large);
    EXPECT_TRUE(result().body == large);
    EXPECT_EQ(progress.received, large.size());
    EXPECT_EQ(progress.expected, large.size());

    // A body that is set but empty still makes a POST, and the given Content-Type replaces the
    // form's.
    send({.url = server.url(), .body = "", .headers = {{"Content-Type", "application/json"}}});
    request = server.nextRequest();
    EXPECT_THAT(request.head.toStdString(), testing::AllOf(StartsWith("POST"), HasSubstr("application/json")));
    request.answer("");
    EXPECT_TRUE(result().ok);
}

TEST_F(HttpClient, FailsOnAnErrorStatusAndOnACutOrOversizedReply) {
    // In turn: two error statuses, 3 bytes where 9 were promised, 19 bytes against a limit of 10
    // with no length announced, and a redirect to a local file.
    const QByteArray replies[] = {
        "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\n{}",
        "HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n",
        "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut",
        "HTTP/1.1 200 OK\r\n\r\nmore than ten bytes",
        "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n",
    };
    for (const auto &bytes : replies) {
        SCOPED_TRACE(bytes.toStdString());
        send({.url = server.url(), .maxReplySize = 10});
        server.nextRequest().answerRaw(bytes);
        // Qt may send a GET again when the server closes the connection right after its reply: answer that alike.
        for (int wait = 0; !reply && wait < 200; ++wait) {
            if (server.hasUnseen())
                server.nextRequest().answerRaw(bytes);
        }
        EXPECT_FALSE(result().ok);
        EXPECT_TRUE(result().body.isEmpty());
    }
}

TEST_F(HttpClient, FailsLaterOnAnAddressThatItCannotOrMayNotReach) {
    // Taken before the server stops, so that the address is well formed but nobody listens there.
    const auto closed = server.url();
    server.stop();
    for (const auto &url : QStringList{closed, "file:///etc/passwd", "data:,text", "http://", ""}) {
        send({.url = url});
        // Even an address that is refused outright must not be reported from within send(), so the
        // caller has its handle before the callback runs.
        EXPECT_FALSE(reply);
        EXPECT_FALSE(result().ok) << url.toStdString();
    }
}

TEST_F(HttpClient, FollowsRedirectsButNotForEver) {
    send({.url = server.url("/a/first"), .body = "order"});
    // A 307 keeps the method and the body, and "second" is resolved against /a/first. The 302 that
    // follows turns the POST into a GET.
    server.nextRequest().answer("moved", 307, "Location: second\r\n");
    auto request = server.nextRequest();
    EXPECT_THAT(request.head.toStdString(), StartsWith("POST /a/second "));
    EXPECT_EQ(request.body, "order");
    request.answer("moved", 302, "Location: /third\r\n");
    request = server.nextRequest();
    EXPECT_THAT(request.head.toStdString(), StartsWith("GET /third "));
    request.answer("here");
    EXPECT_EQ(result().body, "here");

    send({.url = server.url()});
    // Eleven answers: one for the first request and ten for the redirects followed. The eleventh
    // redirect is one too many.
    for (int hop = 0; hop <= 10; ++hop)
        server.nextRequest().answer("", 302, "Location: /again\r\n");
    EXPECT_FALSE(result().ok);
}

// The server may have acted on the body before the connection dropped, so sending it again could
// pay twice.
TEST_F(HttpClient, NeverRepeatsABodyAfterADroppedConnection) {
    send({.url = server.url(), .body = "pay 100"});
    server.nextRequest().answerRaw({});
    EXPECT_FALSE(result().ok);
    // A further connection may be opened, but it has to close without carrying a single byte.
    while (server.hasUnseen()) {
        auto *socket = server.nextConnection();
        EXPECT_TRUE(runUntil([&] { return socket->state() == QAbstractSocket::UnconnectedState; }));
        EXPECT_EQ(socket->readAll().toStdString(), "");
    }
}

TEST_F(HttpClient, HangingRequestsHoldUpNoOther) {
    std::vector<Http::Handle> hanging;
    // Qt's network manager runs six HTTP/1.1 requests at a time for one host, so ten that hang
    // would block the next one if they shared its queue. Taking each at the server proves that it
    // got through.
    while (hanging.size() < 10) {
        hanging.push_back(send({.url = server.url()}));
        server.nextRequest();
    }
    send({.url = server.url()});
    server.nextRequest().answer("prompt");
    // Waits for the reply itself: result() would wait for the hanging requests too, until they are
    // cancelled below.
    ASSERT_TRUE(runUntil([this] { return reply.has_value(); }));
    std::ranges::for_each(hanging, &Http::Handle::cancel);
    EXPECT_EQ(result().body, "prompt");
}

TEST_F(HttpClient, CancelDropsTheConnectionAndAbandonOnlyTheCallbacks) {
    auto handle = send({.url = server.url()});
    auto request = server.nextRequest();
    handle.cancel();
    EXPECT_TRUE(runUntil([&] { return request.socket->state() == QAbstractSocket::UnconnectedState; }));

    send({.url = server.url(), .body = "late"}).abandon();
    request = server.nextRequest();
    EXPECT_EQ(request.body, "late");
    // An abandoned request has gone out in full but no longer counts as pending.
    EXPECT_EQ(PendingWork::count(), 0);
    request.answer("ignored");
    // With nothing pending there is no end to wait for, so a fixed time has to pass without a
    // callback.
    EXPECT_FALSE(runUntil([this] { return reply || progress.received > 0; }, std::chrono::milliseconds(100)));
}
