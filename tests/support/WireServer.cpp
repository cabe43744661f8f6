/*
 * Speaks just enough HTTP over loopback for a test to take a request, look at it and answer
 * through the socket it carries.
 */
#include "support/WireServer.h"

#include "support/Loop.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

void WireServer::Request::answer(const QByteArray &content, int status, const QByteArray &headers) const {
    // Each extra header must end in CRLF, since the CRLF after them makes the blank line.
    answerRaw("HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Length: "
              + QByteArray::number(content.size()) + "\r\n" + headers + "\r\n" + content);
}

void WireServer::Request::answerRaw(const QByteArray &bytes) const {
    socket->write(bytes);
    // Closes only once the written bytes have gone out.
    socket->disconnectFromHost();
}

WireServer::WireServer() {
    // With no port given, the system picks a free one.
    EXPECT_TRUE(_server.listen(QHostAddress::LocalHost));
}

QString WireServer::url(const QString &path) const {
    return "http://127.0.0.1:" + QString::number(port()) + path;
}

QTcpSocket *WireServer::nextConnection() {
    if (runUntil([this] { return _server.hasPendingConnections(); }))
        return _server.nextPendingConnection();
    throw std::runtime_error("no connection came");
}

WireServer::Request WireServer::nextRequest() {
    static const QRegularExpression kLength(R"(content-length: (\d+))", QRegularExpression::CaseInsensitiveOption);
    const QByteArray blankLine = "\r\n\r\n";
    Request request{.socket = nextConnection()};
    QByteArray bytes;
    EXPECT_TRUE(runUntil([&] {
        bytes += request.socket->readAll();
        const auto headEnd = bytes.indexOf(blankLine);
        if (headEnd < 0)
            return false;
        request.head = bytes.first(headEnd);
        request.body = bytes.sliced(headEnd + blankLine.size());
        // Without a content-length the capture is empty and counts as 0, so the request is
        // complete at the blank line.
        return request.body.size() >= kLength.match(QString(request.head)).captured(1).toInt();
    }));
    return request;
}

bool WireServer::hasUnseen() {
    // The connection stays pending for nextConnection() to take.
    return runUntil([this] { return _server.hasPendingConnections(); }, std::chrono::milliseconds(50));
}
