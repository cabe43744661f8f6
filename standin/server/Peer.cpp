/*
 * Passes decoded frames from a socket to a callback and writes bytes back, on request in two
 * parts. A non-empty _unsent means that a second part is still due, and further writes then queue
 * behind it to keep their order.
 */
#include "standin/server/Peer.h"

#include "platform/events/Async.h"

#include <QTimer>

namespace standin {
namespace {

constexpr std::chrono::milliseconds kGapBetweenHalves{10};

} // namespace

void Peer::listen(std::function<void(const Value &)> onFrame, std::function<void()> onClose) {
    QObject::connect(_socket, &QTcpSocket::disconnected, std::move(onClose));
    QObject::connect(_socket, &QTcpSocket::readyRead, [self = shared_from_this(), onFrame = std::move(onFrame)] {
        self->_reader.append(self->_socket->readAll());
        // One read may bring several frames or only part of one.
        while (const auto frame = self->_reader.next())
            onFrame(*frame);
        if (self->_reader.isBroken())
            self->close();
    });
}

bool Peer::isOpen() const {
    return _socket && _socket->state() == QAbstractSocket::ConnectedState;
}

void Peer::write(const QByteArray &bytes) {
    if (!_unsent.isEmpty()) {
        _unsent += bytes;
    } else if (isOpen()) {
        _socket->write(bytes);
        _socket->flush();
    }
}

void Peer::writeInHalves(const QByteArray &bytes) {
    if (!isOpen())
        return;
    const auto half = bytes.size() / 2;
    // Sent before _unsent is filled, or write() would queue it. Seven bytes split into three and
    // four.
    write(bytes.first(half));
    _unsent += bytes.sliced(half);
    QTimer::singleShot(kGapBetweenHalves, _socket, [self = shared_from_this(), work = make<PendingWork>()] {
        // The exchange empties _unsent before write() runs, so the bytes are sent and not queued
        // again.
        self->write(std::exchange(self->_unsent, {}));
    });
}

void Peer::close() {
    if (isOpen())
        _socket->abort();
}

} // namespace standin
