/*
 * Runs the HTTP side and owns the school, the link and the queued faults. A request goes through
 * receive, which logs it and lets at most one fault decide whether it is served, answered in the
 * route's place, held or cut off. serve picks the route and turns a Refusal into a reply. Held
 * requests wait in _held until a timer or a release takes them out, and their routes run only
 * then.
 */
#include "standin/Service.h"

#include "platform/events/Timer.h"
#include "standin/routes/Routes.h"
#include "standin/server/Exchange.h"
#include "standin/server/Listener.h"

#include <QRandomGenerator>

namespace standin {

Service::Service(ServiceOptions options)
    : _options(std::move(options)), _school(sample::school()), _link(*this, _options.linkPort),
      _http(std::make_unique<Listener>(_options.httpPort, [this](QTcpSocket *socket) {
          Exchange::read(socket, [this](const Ref<Exchange> &exchange) { receive(exchange); });
      })) {
    // The routes come before listening, so that the first request finds them.
    addRoutes(*this);
    start();
}

Service::~Service() {
    stop();
}

void Service::start() {
    _error = _http->start();
    // The link is not started when HTTP could not listen, so the error kept is the first one met.
    if (_error.isEmpty())
        _error = _link.start();
}

void Service::stop() {
    // What was held is dropped unserved. A delay whose timer fires later finds its request gone
    // and does nothing.
    _held.clear();
    _http->stop();
    _link.stop();
}

quint16 Service::httpPort() const {
    return _http->port();
}

QString Service::url(const QString &path) const {
    return QString("http://127.0.0.1:%1").arg(httpPort()) + path;
}

void Service::add(std::optional<BodyForm> form, Match match, Route route) {
    _routes.push_back({form, std::move(match), std::move(route)});
}

QString Service::sendSmsCode(const QString &phone, int digits) {
    // The upper bound is exclusive, so the number has six digits and no leading zero: 482913 cut
    // to 4 digits gives 4829. Asking for more than six still gives six.
    auto code = QString::number(QRandomGenerator::global()->bounded(100'000, 1'000'000)).left(digits);
    _smsCodes[phone] = code;
    print(QString("SMS to %1: the code is %2").arg(phone, code));
    return code;
}

void Service::failNext(Match match, Fault fault, int times) {
    _faults.push_back({std::move(match), std::move(fault), times});
}

std::optional<Fault> Service::takeFault(const Request &request) {
    // Takes the oldest fault that fits; older ones that do not fit keep waiting.
    const auto entry = std::ranges::find_if(_faults, [&](const auto &entry) { return entry.match.fits(request); });
    if (entry == _faults.end())
        return std::nullopt;
    // Copied, because the entry may be erased next. With times 2, the first request leaves 1 and
    // the second erases the entry; with 0 it still works once.
    auto fault = entry->fault;
    if (--entry->times <= 0)
        _faults.erase(entry);
    return fault;
}

void Service::receive(const Ref<Exchange> &exchange) {
    const Request request(*this, exchange->message());
    _log.push_back(request);
    // Checked before a fault is taken, so a request cut off here is in the log but uses no fault
    // up.
    if (std::ranges::any_of(_held, &Held::isAlone))
        return exchange->drop();
    const auto fault = takeFault(request).value_or(Fault::none());
    switch (fault.kind) {
    case Fault::Kind::None: return exchange->answer(serve(request));
    case Fault::Kind::Answer: return exchange->answer(fault.reply);
    // The route runs for its effect on the school, and its reply is thrown away.
    case Fault::Kind::LoseReply: std::ignore = serve(request); [[fallthrough]];
    case Fault::Kind::Drop: return exchange->drop();
    case Fault::Kind::ExpireSession: _school.expireSessions(); return exchange->answer(sessionExpired());
    case Fault::Kind::Hang: return _held.push_back(make<Held>(request, exchange, fault.isAlone));
    case Fault::Kind::Delay:
        _held.push_back(make<Held>(request, exchange));
        // The timer keeps hold of this one request, so if a release came first, it finds nothing
        // left to do.
        return Timer::after(fault.duration, this, [this, held = _held.back()] { release(held); });
    }
}

void Service::release() {
    // The Ref is copied, because release erases the element at the front while still using its
    // argument.
    while (!_held.empty())
        release(Ref<Held>(_held.front()));
}

void Service::releaseLost() {
    while (!_held.empty())
        release(Ref<Held>(_held.front()), true);
}

void Service::release(const Ref<Held> &held, bool isLost) {
    // Taken out before it is served, so that a timer and a release cannot both serve it.
    if (std::erase(_held, held) == 0)
        return;
    // The route sees the school as it is now, not as it was when the request arrived.
    const auto reply = serve(held->request);
    if (isLost)
        held->exchange->drop();
    else
        held->exchange->answer(reply);
}

int Service::heldReplies() const {
    // A request whose connection has closed is not counted, yet it stays held and is still served
    // on release.
    return int(std::ranges::count_if(_held, [](const auto &held) { return held->exchange->isOpen(); }));
}

// The result points into _routes and holds until the next add, which may move the entries.
const Service::RouteEntry &Service::routeOf(const Request &request) const {
    const RouteEntry *best = nullptr;
    for (const auto &entry : _routes) {
        // A later fit replaces the best so far, unless that one names a field and the new one does
        // not: {"1101", "type", 2} stands against a plain "1101" added after it.
        if (entry.match.fitsExactly(request) && (!best || best->match.field.isEmpty() || !entry.match.field.isEmpty()))
            best = &entry;
    }
    if (!best)
        refuse("there is no such route");
    // The form has no part in the choice above: a route that wins is not passed over for another
    // one that would take this body.
    if (best->form && best->form != request.form())
        refuse("the body has the wrong form");
    return *best;
}

Match Service::routeFor(const Request &request) const {
    try {
        return routeOf(request).match;
    } catch (const Refusal &) {
        // Also reached when a route fits but the body has the wrong form.
        return request.name();
    }
}

Reply Service::serve(const Request &request) {
    // Answered ahead of the routes, so that it leaves no line among the malformed.
    if (request.path() == "/favicon.ico") // every web view asks for it
        return Reply::error(404);
    try {
        return routeOf(request).route(request);
    } catch (const Refusal &refusal) {
        // An expired session gets a 200 with action 5000 and a wrong token a 403; neither is
        // recorded as malformed.
        if (refusal.kind == Refusal::Kind::ExpiredToken)
            return sessionExpired();
        if (refusal.kind == Refusal::Kind::WrongToken)
            return Reply::error(403, refusal.reason);
        reportMalformed(request.name(), refusal.reason);
        return Reply::error(400, refusal.reason);
    }
}

std::vector<Request> Service::requests(const Match &match) const {
    std::vector<Request> found;
    std::ranges::copy_if(_log, std::back_inserter(found), [&](const auto &request) { return match.fits(request); });
    return found;
}

Value Service::lastBody(const Match &match) const {
    const auto found = requests(match);
    return found.empty() ? Value() : found.back().body();
}

QStringList Service::order() const {
    QStringList names;
    for (const auto &request : _log)
        names << request.name();
    return names;
}

void Service::clearLog() {
    // The malformed lines, the waiting faults and the held requests stay.
    _log.clear();
    _link.clearLog();
}

void Service::reportMalformed(const QString &name, const QString &reason) {
    _malformed << name + ": " + reason;
    print("Refused " + _malformed.back());
}

bool Service::hasBooking(int accountId, int lessonId) {
    const auto *student = _school.student(accountId);
    return student && student->bookings.contains(lessonId);
}

void Service::print(const QString &line) const {
    // The console is optional, and calling an empty std::function throws.
    if (_options.console)
        _options.console(line);
}

} // namespace standin
