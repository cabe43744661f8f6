// The service's side of the classroom link: routes by PDU number, frames to students, and a log of what they sent.
#pragma once

#include "platform/events/Clock.h"
#include "standin/Fields.h"
#include "standin/school/School.h"

namespace standin {

class Link;
class Listener;
class Peer;
class Service;

// One frame from a client. Its fields are the items of `pduData`: `frame.id(0)`, `frame.text(1)`.
class Frame : public Fields {
public:
    Frame(Service &service, Ref<Peer> peer, int pdu, Value data);

    [[nodiscard]] Service &service() const { return *_service; }
    [[nodiscard]] School &school() const;
    [[nodiscard]] int pdu() const { return _pdu; }
    // When it arrived, on `Clock::now`.
    [[nodiscard]] Duration time() const { return _time; }

    // Who has logged in on this connection; the frame is refused when nobody has.
    [[nodiscard]] Student &student() const;
    void logIn(const Student &student) const;
    void reply(int pdu, const Value &data = nullptr) const;
    void closeConnection() const;

private:
    Service *_service;
    Ref<Peer> _peer;
    int _pdu;
    Duration _time;
};

class Link {
public:
    using Route = std::function<void(const Frame &)>;

    Link(Service &service, quint16 port);
    ~Link();
    Link(const Link &) = delete;
    Link &operator=(const Link &) = delete;

    // The reason when it cannot listen, else empty.
    [[nodiscard]] QString start();
    void stop();
    [[nodiscard]] quint16 port() const;

    // The second form is for a PDU whose first item names the request. The later of two equal routes wins.
    void on(int pdu, Route route) { on(pdu, {}, std::move(route)); }
    void on(int pdu, const QString &firstItem, Route route) { _routes[{pdu, firstItem}] = std::move(route); }
    // Hears the account id whenever a logged-in connection ends.
    void onLeave(std::function<void(int accountId)> listener) { _leaveListeners.push_back(std::move(listener)); }

    [[nodiscard]] bool isOnline(int accountId) const;
    // Sending to a student who is not online does nothing.
    void send(int accountId, int pdu, const Value &data = nullptr) { sendBytes(accountId, encode(pdu, data)); }
    // In two parts, which the client receives apart.
    void sendSplit(int accountId, int pdu, const Value &data = nullptr);
    // A frame of a proper length whose body cannot be inflated.
    void sendBroken(int accountId);
    // In one write: `encode(a) + encode(b)` joins frames.
    void sendBytes(int accountId, const QByteArray &bytes);
    [[nodiscard]] static QByteArray encode(int pdu, const Value &data = nullptr);

    // Closes every connection, and goes on listening.
    void drop();
    // Frames of this PDU are logged but not acted on: ignoring 1030 withholds the login, 1000 the heartbeat.
    void ignore(int pdu, bool isIgnored = true);

    // What clients sent, oldest first: of one PDU, or all.
    [[nodiscard]] std::vector<Frame> frames(std::optional<int> pdu = {}) const;
    [[nodiscard]] int count(std::optional<int> pdu = {}) const { return int(frames(pdu).size()); }
    void clearLog() { _log.clear(); }

private:
    void accept(const Ref<Peer> &peer);
    void serve(const Frame &frame);
    [[nodiscard]] std::vector<Ref<Peer>> peersOf(int accountId) const;

    Service &_service;
    std::map<std::pair<int, QString>, Route> _routes;
    std::vector<std::function<void(int)>> _leaveListeners;
    std::set<int> _ignored;
    std::vector<Ref<Peer>> _peers;
    std::vector<Frame> _log;
    std::unique_ptr<Listener> _listener;
};

} // namespace standin
