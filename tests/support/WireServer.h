// A loopback server with no mind of its own: the test reads what came and says, byte by byte, what goes back. For the
// network layer's own tests; everything above that layer talks to the stand-in.
#pragma once

#include <QTcpServer>
#include <QTcpSocket>

class WireServer {
public:
    struct Request {
        QByteArray head; // the request line and the headers
        QByteArray body;
        QTcpSocket *socket = nullptr;

        // Both close the connection afterwards.
        void answer(const QByteArray &content, int status = 200, const QByteArray &headers = {}) const;
        void answerRaw(const QByteArray &bytes) const;
    };

    WireServer();

    [[nodiscard]] int port() const { return _server.serverPort(); }
    [[nodiscard]] QString url(const QString &path = {}) const;
    void stop() { _server.close(); }

    // Both run the loop until there is one; the test fails when none comes.
    QTcpSocket *nextConnection();
    Request nextRequest();
    // Whether a connection has come that the test has not taken.
    [[nodiscard]] bool hasUnseen();

private:
    QTcpServer _server;
};
