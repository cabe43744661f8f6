// One HTTP request and its reply, on a connection of their own. Written over a plain socket because a fault must be
// able to hold a reply back or break it off.
#pragma once

#include "standin/Reply.h"
#include "standin/server/HttpMessage.h"

#include <QPointer>
#include <QTcpSocket>

namespace standin {

class Exchange {
public:
    // Calls back once the whole request has arrived. What is not HTTP is refused without a call.
    static void read(QTcpSocket *socket, const std::function<void(const Ref<Exchange> &)> &onRequest);

    explicit Exchange(QTcpSocket *socket) : _socket(socket) {}

    [[nodiscard]] const HttpMessage &message() const { return _message; }
    [[nodiscard]] bool isOpen() const;
    // Both do nothing once the client has gone.
    void answer(const Reply &reply);
    void drop();

private:
    enum class Stage { Head, Body, Done };

    // True when this read completed the request.
    [[nodiscard]] bool readMore();
    [[nodiscard]] bool parseHead(const QByteArray &head);
    void finish(const QByteArray &bytes);

    QPointer<QTcpSocket> _socket;
    Stage _stage = Stage::Head;
    QByteArray _buffer;
    qsizetype _bodySize = 0;
    HttpMessage _message;
};

} // namespace standin
