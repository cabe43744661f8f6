/*
 * Collects a request from however many pieces the socket delivers, then writes one reply and
 * closes the connection. Each read moves the stage on from head to body to done as far as the
 * buffered bytes allow, and the callback runs when the body is complete. The handler connected to
 * the socket holds a reference to the exchange, so it lives at least as long as that connection.
 */
#include "standin/server/Exchange.h"

namespace standin {
namespace {

constexpr qsizetype kMaxHead = 64 << 10;
constexpr qsizetype kMaxBody = 64 << 20;
const QByteArray kEndOfHead = "\r\n\r\n";

QByteArray headOf(const Reply &reply) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + (reply.status < 400 ? " OK" : " Error");
    head += "\r\nContent-Type: " + reply.contentType;
    head += "\r\nContent-Length: " + QByteArray::number(reply.body.size());
    if (!reply.location.isEmpty())
        head += "\r\nLocation: " + reply.location;
    return head + "\r\nConnection: close" + kEndOfHead;
}

} // namespace

void Exchange::read(QTcpSocket *socket, const std::function<void(const Ref<Exchange> &)> &onRequest) {
    QObject::connect(socket, &QTcpSocket::readyRead, [exchange = make<Exchange>(socket), onRequest] {
        if (exchange->readMore())
            onRequest(exchange);
    });
}

bool Exchange::readMore() {
    _buffer += _socket->readAll();
    if (_stage == Stage::Head) {
        const auto end = _buffer.indexOf(kEndOfHead);
        // A head without its blank line is waited for up to kMaxHead bytes, and beyond that
        // refused with 400.
        if (end < 0 && _buffer.size() <= kMaxHead)
            return false;
        if (end < 0 || !parseHead(_buffer.first(end))) {
            _stage = Stage::Done;
            answer(Reply::error(400));
            return false;
        }
        // Whatever came in behind the head stays in the buffer as the start of the body.
        _buffer.remove(0, end + kEndOfHead.size());
        _stage = Stage::Body;
    }
    if (_stage != Stage::Body || _buffer.size() < _bodySize)
        return false;
    // Bytes beyond the announced length are dropped. A length of 0 completes the request at once.
    _message.body = std::exchange(_buffer, {}).first(_bodySize);
    _stage = Stage::Done;
    return true;
}

bool Exchange::parseHead(const QByteArray &head) {
    auto lines = head.split('\n');
    const auto requestLine = lines.takeFirst().split(' ');
    if (requestLine.size() != 3)
        return false;
    _message.method = requestLine[0];
    _message.url = QUrl::fromEncoded(requestLine[1]);
    for (const auto &line : lines) {
        const auto colon = line.indexOf(':');
        // Splitting at '\n' leaves a '\r', which trimmed() removes. Only the first colon
        // separates, so "Host: a:80" keeps "a:80". A repeated name keeps its last value.
        _message.headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
    }
    // A missing header reads as 0, meaning no body.
    _bodySize = _message.header("content-length").toLongLong();
    return _bodySize >= 0 && _bodySize <= kMaxBody;
}

bool Exchange::isOpen() const {
    return _socket && _socket->state() == QAbstractSocket::ConnectedState;
}

void Exchange::answer(const Reply &reply) {
    finish(headOf(reply) + reply.body);
}

// A client quietly repeats a request whose connection closes before any reply, so the reply must have begun.
void Exchange::drop() {
    // The head announces 21 bytes but only one follows, so the client sees the body break off.
    finish(headOf(Reply::text(R"({"retCode":"SUCCESS"})")) + "{");
}

void Exchange::finish(const QByteArray &bytes) {
    if (!isOpen())
        return;
    _socket->write(bytes);
    _socket->flush();
    // Closes only after the pending bytes are written, where abort() would discard them.
    _socket->disconnectFromHost();
}

} // namespace standin
