/*
 * Each socket signal is posted as a notice instead of being handled on the spot, so a handler runs
 * outside the socket's own signal. The attempt starts in the constructor; `_isConnected` then
 * gates `send` until the loss notice.
 */
#include "platform/net/TcpClient.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QTcpSocket>

#include <utility>

TcpClient::TcpClient(const QString &host, int port, Handlers handlers)
    : _handlers(std::move(handlers)), _socket(new QTcpSocket(QCoreApplication::instance())) {
    QObject::connect(_socket, &QTcpSocket::connected, [this] { post({this, &TcpClient::onConnected}); });
    QObject::connect(_socket, &QTcpSocket::errorOccurred, [this] { post({this, &TcpClient::onLost}); });
    QObject::connect(_socket, &QTcpSocket::readyRead, [this] {
        post({this, [received = _handlers.received, bytes = _socket->readAll()] { received(bytes); }});
    });
    _socket->setProxy(QNetworkProxy::NoProxy);
    _socket->connectToHost(host, quint16(port));
}

TcpClient::~TcpClient() {
    // Null once the application has deleted its child first, as can happen to a static client.
    if (!_socket)
        return;
    // The lambdas hold a bare `this`, so they are cut before the socket's destruction can signal
    // anything.
    _socket->disconnect();
    delete _socket;
}

void TcpClient::send(const QByteArray &bytes) {
    if (!_isConnected || !_socket)
        return;
    _socket->write(bytes);
    _socket->flush();
}

void TcpClient::onConnected() {
    _isConnected = true;
    _connecting.reset();
    _socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Taken out of the member before the call, because the handler may destroy this client.
    std::exchange(_handlers.connected, {})();
}

void TcpClient::onLost() {
    _isConnected = false;
    _connecting.reset();
    std::exchange(_handlers.lost, {})();
}
