/*
 * Opens and shuts a port on the loopback address and passes each new connection to the callback.
 * The server and the placeholder socket take turns at holding the port, so each must let go before
 * the other binds.
 */
#include "standin/server/Listener.h"

#include <QNetworkProxy>

namespace standin {

Listener::Listener(quint16 port, std::function<void(QTcpSocket *)> accept) : _port(port) {
    _server.setProxy(QNetworkProxy::NoProxy);
    _placeholder.setProxy(QNetworkProxy::NoProxy);
    QObject::connect(&_server, &QTcpServer::newConnection, [this, accept = std::move(accept)] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (auto *socket = _server.nextPendingConnection()) {
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            accept(socket);
        }
    });
}

QString Listener::start() {
    _placeholder.abort();
    if (!_server.isListening() && !_server.listen(QHostAddress::LocalHost, _port)) {
        return _server.serverError() == QAbstractSocket::AddressInUseError
                   ? QString("port %1 is in use").arg(_port)
                   : QString("cannot listen on port %1: %2").arg(_port).arg(_server.errorString());
    }
    // Replaces a requested port 0 by the number received, which later starts and the placeholder
    // reuse.
    _port = _server.serverPort();
    return {};
}

void Listener::stop() {
    if (!_server.isListening())
        return;
    _server.close();
    // Closing the server leaves accepted connections open. They are its children, so they can be
    // found and cut here.
    for (auto *socket : _server.findChildren<QTcpSocket *>())
        socket->abort();
    _placeholder.bind(QHostAddress::LocalHost, _port, QAbstractSocket::ReuseAddressHint);
}

} // namespace standin
