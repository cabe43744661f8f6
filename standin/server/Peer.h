// One client's connection to the classroom link.
#pragma once

#include "platform/data/Value.h"
#include "platform/net/FrameCodec.h"

#include <QPointer>
#include <QTcpSocket>

namespace standin {

class Peer : public std::enable_shared_from_this<Peer> {
public:
    explicit Peer(QTcpSocket *socket) : _socket(socket) {}

    void listen(std::function<void(const Value &)> onFrame, std::function<void()> onClose);
    void write(const QByteArray &bytes);
    // The second half follows a moment later, whatever the app's clock does; later writes wait behind it.
    void writeInHalves(const QByteArray &bytes);
    void close();

    int accountId = 0; // 0 until the login

private:
    [[nodiscard]] bool isOpen() const;

    QPointer<QTcpSocket> _socket;
    FrameCodec::Reader _reader;
    QByteArray _unsent;
};

} // namespace standin
