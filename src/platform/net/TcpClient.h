// One TCP connection, from the client's construction to its destruction. Notices come in order, each in a later turn
// of the loop, and any of them may destroy the client; none comes after that.
#pragma once

#include "platform/events/Async.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

#include <optional>

class QTcpSocket;

class TcpClient : public Owner {
public:
    struct Handlers {
        Callback<> connected;
        Callback<const QByteArray &> received;
        Callback<> lost; // once: the attempt failed, the peer closed, or the connection broke
    };

    TcpClient(const QString &host, int port, Handlers handlers);
    ~TcpClient() override;
    TcpClient(const TcpClient &) = delete;
    TcpClient &operator=(const TcpClient &) = delete;

    // True between the notices `connected` and `lost`.
    [[nodiscard]] bool isConnected() const { return _isConnected; }
    // Does nothing unless connected.
    void send(const QByteArray &bytes);

private:
    void onConnected();
    void onLost();

    Handlers _handlers;
    QPointer<QTcpSocket> _socket; // the application's child, so that a client may be a static object
    std::optional<PendingWork> _connecting{std::in_place};
    bool _isConnected = false;
};
