// A tutoring service on loopback, for trying and testing the app: HTTP and the classroom link over one sample school.
// It runs on its caller's event loop and reads time from `Clock`. docs/standin.md says how to use and extend it.
#pragma once

#include "standin/Fault.h"
#include "standin/Link.h"
#include "standin/Reply.h"
#include "standin/Request.h"
#include "standin/school/Sample.h"
#include "standin/school/School.h"

#include <QMap>

#include <typeindex>

namespace standin {

class Exchange;
class Listener;

struct ServiceOptions {
    quint16 httpPort = 0; // 0: any free port
    quint16 linkPort = 0;
    QString mediaServer;                              // the RTMP address that a login hands out; empty: no live audio
    std::function<void(const QString &line)> console; // hears of SMS codes and malformed requests
};

class Service : public Owner {
public:
    using Route = std::function<Reply(const Request &)>;

    // Listens at once; `error` tells when it could not.
    explicit Service(ServiceOptions options = {});
    ~Service() override;
    Service(const Service &) = delete;
    Service &operator=(const Service &) = delete;

    // Closes every connection and refuses new ones; `start` takes the same ports again. The school lives on.
    void stop();
    void start();
    [[nodiscard]] const QString &error() const { return _error; }

    [[nodiscard]] quint16 httpPort() const;
    [[nodiscard]] quint16 linkPort() const { return _link.port(); }
    [[nodiscard]] QString url(const QString &path) const;
    [[nodiscard]] const QString &mediaServer() const { return _options.mediaServer; }
    void setMediaServer(QString address) { _options.mediaServer = std::move(address); }
    // The app's settings that point it here, by "section/key", and the same as the text of a settings file.
    [[nodiscard]] QMap<QString, QString> settings() const;
    [[nodiscard]] QString settingsFile() const;

    [[nodiscard]] School &school() { return _school; }
    [[nodiscard]] Link &link() { return _link; }
    // A feature's own state: one `T` for each service, made on first use, from the service if it takes one.
    template <class T>
    [[nodiscard]] T &state() {
        auto &slot = _states[typeid(T)];
        if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, Service &>)
            slot = slot ? slot : make<T>(*this);
        else
            slot = slot ? slot : make<T>();
        return *static_cast<T *>(slot.get());
    }

    // Routes, by the form of body that they accept. One that names a field goes before one that does not; otherwise
    // the later one wins, so a test can replace any route.
    void pdu(Match action, Route route) { post(std::move(action), std::move(route)); }
    void post(Match path, Route route) { add(BodyForm::Json, std::move(path), std::move(route)); }
    void form(Match path, Route route) { add(BodyForm::Data, std::move(path), std::move(route)); }
    void upload(Match path, Route route) { add(BodyForm::Bytes, std::move(path), std::move(route)); }
    void get(Match path, Route route) { add(BodyForm::None, std::move(path), std::move(route)); }
    void any(Match path, Route route) { add(std::nullopt, std::move(path), std::move(route)); }

    // Makes a code and shows it on the console. `smsCode` is a phone's latest, or empty.
    QString sendSmsCode(const QString &phone, int digits = 6);
    [[nodiscard]] QString smsCode(const QString &phone) const { return _smsCodes.value(phone); }

    // Faults wait in the order given, and each request meets at most one.
    void failNext(Fault fault) { failNext({}, std::move(fault)); }
    void failNext(Match match, Fault fault, int times = 1);
    void clearFaults() { _faults.clear(); }
    // Whether some fault still waits for its request.
    [[nodiscard]] bool hasFaults() const { return !_faults.empty(); }
    // Serves the delayed and hanging requests now, oldest first.
    void release();
    // The same, but then cuts their connections: the school has changed and the app cannot know.
    void releaseLost();
    // Requests on open connections that a fault keeps waiting.
    [[nodiscard]] int heldReplies() const;

    // What arrived, oldest first, whatever became of it.
    [[nodiscard]] std::vector<Request> requests(const Match &match = {}) const;
    [[nodiscard]] int count(const Match &match = {}) const { return int(requests(match).size()); }
    // Undefined when there was no such request.
    [[nodiscard]] Value lastBody(const Match &match = {}) const;
    // The pattern of the route that serves a request: what sets its operation apart from the others. The request's
    // name when no route serves it.
    [[nodiscard]] Match routeFor(const Request &request) const;
    // The action or path of each request.
    [[nodiscard]] QStringList order() const;
    void clearLog();

    // A line for each request or frame with no route, or with a missing or mistyped field.
    [[nodiscard]] const QStringList &malformed() const { return _malformed; }
    void reportMalformed(const QString &name, const QString &reason);

    [[nodiscard]] bool hasBooking(int accountId, int lessonId);

private:
    struct RouteEntry {
        std::optional<BodyForm> form;
        Match match;
        Route route;
    };
    struct FaultEntry {
        Match match;
        Fault fault;
        int times = 0;
    };
    struct Held {
        Request request;
        Ref<Exchange> exchange;
        bool isAlone = false;
    };

    void add(std::optional<BodyForm> form, Match match, Route route);
    void receive(const Ref<Exchange> &exchange);
    [[nodiscard]] std::optional<Fault> takeFault(const Request &request);
    void release(const Ref<Held> &held, bool isLost = false);
    [[nodiscard]] const RouteEntry &routeOf(const Request &request) const;
    [[nodiscard]] Reply serve(const Request &request);
    void print(const QString &line) const;

    ServiceOptions _options;
    School _school;
    Link _link;
    std::unique_ptr<Listener> _http;
    QString _error;
    std::vector<RouteEntry> _routes;
    std::vector<FaultEntry> _faults;
    std::vector<Ref<Held>> _held;
    std::deque<Request> _log;
    QStringList _malformed;
    QHash<QString, QString> _smsCodes;
    std::map<std::type_index, Ref<void>> _states; // last, so that they go first
};

} // namespace standin
