/*
 * Keeps the open classroom connections and hands what arrives on them to the routes. A connection
 * becomes a Peer in accept, a value with a numeric "pduType" becomes a Frame, and serve logs that
 * frame and looks up its route. A route answers through the Frame, on the same connection, while
 * the send methods go by account id and reach the connections that logIn has tied to it.
 */
#include "standin/Link.h"

#include "platform/net/FrameCodec.h"
#include "standin/Service.h"
#include "standin/server/Listener.h"
#include "standin/server/Peer.h"

namespace standin {

Frame::Frame(Service &service, Ref<Peer> peer, int pdu, Value data)
    : Fields(std::move(data)), _service(&service), _peer(std::move(peer)), _pdu(pdu), _time(Clock::now()) {}

School &Frame::school() const {
    return _service->school();
}

Student &Frame::student() const {
    // 0 marks a connection on which no student has logged in.
    if (_peer->accountId == 0)
        refuse("nobody has logged in on this link");
    return known(school().student(_peer->accountId));
}

void Frame::logIn(const Student &student) const {
    _peer->accountId = student.id;
}

void Frame::reply(int pdu, const Value &data) const {
    _peer->write(Link::encode(pdu, data));
}

void Frame::closeConnection() const {
    _peer->close();
}

Link::Link(Service &service, quint16 port)
    : _service(service),
      _listener(std::make_unique<Listener>(port, [this](QTcpSocket *socket) { accept(make<Peer>(socket)); })) {}

// Defined here because the header only declares Listener, and unique_ptr needs the whole type to
// delete it.
Link::~Link() = default;

QString Link::start() {
    return _listener->start();
}

void Link::stop() {
    drop();
    _listener->stop();
}

quint16 Link::port() const {
    return _listener->port();
}

void Link::accept(const Ref<Peer> &peer) {
    _peers.push_back(peer);
    const auto onFrame = [this, peer](const Value &frame) {
        // Such a frame is reported but not logged, since the logging is done in serve.
        if (!frame["pduType"].isNumber())
            return _service.reportMalformed("link", "a frame has no number in \"pduType\"");
        serve(Frame(_service, peer, frame["pduType"].toInt(), frame["pduData"]));
    };
    const auto onClose = [this, peer] {
        // The peer goes first, or isOnline would still find it. With two connections for account
        // 12, closing one tells the listeners nothing; closing the other one does.
        std::erase(_peers, peer);
        if (peer->accountId == 0 || isOnline(peer->accountId))
            return;
        for (const auto &listener : _leaveListeners)
            listener(peer->accountId);
    };
    peer->listen(onFrame, onClose);
}

void Link::serve(const Frame &frame) {
    // Logged before anything can turn it away, so ignored and refused frames are found by frames
    // too.
    _log.push_back(frame);
    if (_ignored.contains(frame.pdu()))
        return;
    try {
        // The narrower route goes first: a frame 1030 that begins with "x" looks for 1030 with
        // "x", then for 1030 alone.
        auto route = _routes.find({frame.pdu(), frame.body()[0].toText()});
        if (route == _routes.end())
            route = _routes.find({frame.pdu(), {}});
        if (route == _routes.end())
            refuse("there is no such route");
        route->second(frame);
    } catch (const Refusal &refusal) {
        _service.reportMalformed(QString("link %1").arg(frame.pdu()), refusal.reason);
    }
}

std::vector<Ref<Peer>> Link::peersOf(int accountId) const {
    // Filters a copy, so the senders' loops do not depend on _peers staying as it is.
    auto peers = _peers;
    std::erase_if(peers, [&](const auto &peer) { return peer->accountId != accountId; });
    return peers;
}

bool Link::isOnline(int accountId) const {
    return !peersOf(accountId).empty();
}

void Link::sendSplit(int accountId, int pdu, const Value &data) {
    for (const auto &peer : peersOf(accountId))
        peer->writeInHalves(encode(pdu, data));
}

void Link::sendBroken(int accountId) {
    // The length in front is 6, the number of letters in "broken".
    sendBytes(accountId, QByteArray::fromHex("00000006") + "broken");
}

void Link::sendBytes(int accountId, const QByteArray &bytes) {
    for (const auto &peer : peersOf(accountId))
        peer->write(bytes);
}

QByteArray Link::encode(int pdu, const Value &data) {
    return FrameCodec::encode(Value::record({{"pduID", 0}, {"pduType", pdu}, {"pduData", data}}));
}

void Link::drop() {
    // Walks a copy, because onClose erases from _peers.
    for (const auto &peer : std::vector(_peers))
        peer->close();
}

void Link::ignore(int pdu, bool isIgnored) {
    if (isIgnored)
        _ignored.insert(pdu);
    else
        _ignored.erase(pdu);
}

std::vector<Frame> Link::frames(std::optional<int> pdu) const {
    auto frames = _log;
    std::erase_if(frames, [&](const auto &frame) { return pdu && frame.pdu() != *pdu; });
    return frames;
}

} // namespace standin
