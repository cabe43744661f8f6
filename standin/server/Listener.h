// A loopback port that can be shut and opened again. It owns the connections that it accepts.
#pragma once

#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

namespace standin {

class Listener {
public:
    // Port 0 takes any free one, and keeps it from then on.
    Listener(quint16 port, std::function<void(QTcpSocket *)> accept);

    // The reason when it cannot listen, else empty.
    [[nodiscard]] QString start();
    void stop();
    [[nodiscard]] quint16 port() const { return _port; }

private:
    quint16 _port;
    QTcpServer _server;
    QTcpSocket _placeholder; // keeps other programs off the port while it is shut
};

} // namespace standin
