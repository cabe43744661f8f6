/*
 * Connects a TcpClient to a local WireServer and has its handlers write into one string, so that a
 * single comparison checks which notices came and in what order.
 */
#include "platform/net/TcpClient.h"

#include "support/Loop.h"
#include "support/WireServer.h"

#include <gtest/gtest.h>

namespace {

class Tcp : public testing::Test, public Owner {
protected:
    void open(int port) {
        const auto note = [this](const QByteArray &what) { notices += what.toStdString(); };
        client.emplace("127.0.0.1", port,
                       TcpClient::Handlers{.connected = {this, [note] { note("connected "); }},
                                           .received = {this, note},
                                           .lost = {this, [note] { note("lost"); }}});
    }

    bool comesToRestAfter(const std::string &expected) {
        // Waiting for the pending work to end as well means that no notice is still on its way
        // when the text matches.
        return runUntil([&] { return notices == expected && PendingWork::count() == 0; });
    }

    WireServer server;
    std::optional<TcpClient> client;
    std::string notices;
};

} // namespace

TEST_F(Tcp, CarriesBytesBothWaysAndReportsTheCloseAfterTheLastOfThem) {
    open(server.port());
    EXPECT_GT(PendingWork::count(), 0);
    auto *peer = server.nextConnection();
    ASSERT_TRUE(comesToRestAfter("connected "));
    client->send("hello");
    ASSERT_TRUE(runUntil([&] { return peer->peek(9) == "hello"; }));
    peer->write("bye ");
    peer->disconnectFromHost();
    EXPECT_TRUE(comesToRestAfter("connected bye lost"));
    EXPECT_FALSE(client->isConnected());
}

TEST_F(Tcp, ReportsAFailedAttemptLaterAndNothingOnceDestroyed) {
    const int port = server.port();
    server.stop();
    open(port);
    // Opening again destroys the first client while its attempt is under way. Two attempts thus
    // give a single "lost", and neither reports from within its constructor.
    open(port);
    EXPECT_EQ(notices, "");
    EXPECT_TRUE(comesToRestAfter("lost"));
}
