/*
 * Sorts a request by the form of its body as it is built, keeps its JSON fields, and tells who
 * sent it and which patterns fit it. Routes are chosen with fitsExactly, faults and log searches
 * with fits, and both check the field in fitsField. student throws one kind of Refusal for an
 * unknown session and another for an expired one, which Service::serve answers differently.
 */
#include "standin/Request.h"

#include "platform/data/Json.h"
#include "standin/Service.h"

#include <QUrlQuery>

namespace standin {

Request::Request(Service &service, HttpMessage message) : Fields({}), _service(&service), _message(std::move(message)) {
    const QByteArray dataPrefix = "data=";
    const bool isData = bytes().startsWith(dataPrefix);
    // The order matters: a GET is None whatever its body holds, and an upload is not parsed even
    // if it is JSON. The body data={"id":3} loses its five-byte prefix and gives Data with id 3; a
    // list or broken JSON leaves Other.
    if (_message.method == "GET") {
        _form = BodyForm::None;
    } else if (_message.header("content-type") == "application/octet-stream") {
        _form = BodyForm::Bytes;
    } else if (const auto json = Json::parse(bytes().mid(isData ? dataPrefix.size() : 0)); json && json->isRecord()) {
        _form = isData ? BodyForm::Data : BodyForm::Json;
        _body = *json;
    }
}

School &Request::school() const {
    return _service->school();
}

Student &Request::student() const {
    const auto *session = school().session(text("token"));
    if (!session)
        throw Refusal{Refusal::Kind::WrongToken, "unknown token"};
    if (session->isExpired)
        throw Refusal{Refusal::Kind::ExpiredToken};
    // Each spelling that is present must match; an absent one is passed over.
    for (const auto *key : {"accountID", "accountId", "studentAccountId"}) {
        if (has(key) && id(key) != session->accountId)
            throw Refusal{Refusal::Kind::WrongToken, "the token is another account's"};
    }
    return known(school().student(session->accountId));
}

Student *Request::studentOrGuest() const {
    // Read without the strict readers, so that a missing token means a guest. Another token that
    // no session has still ends the route, in student.
    const auto token = _body["token"].toText();
    return token.isEmpty() || token == sample::guestToken ? nullptr : &student();
}

QString Request::query(const QString &name) const {
    if (!hasQuery(name))
        refuse(QString("the address lacks \"%1\"").arg(name));
    return QUrlQuery(_message.url).queryItemValue(name, QUrl::FullyDecoded);
}

bool Request::hasQuery(const QString &name) const {
    return QUrlQuery(_message.url).hasQueryItem(name);
}

Request Request::withBody(Value body) const {
    auto request = *this;
    // The form, the path and the raw bytes stay those of the request as it came.
    request._body = std::move(body);
    return request;
}

QString Request::name() const {
    return path() == kPduPath && _body["action"].isText() ? _body["action"].toText() : path();
}

bool Match::fitsExactly(const Request &request) const {
    return (name.endsWith('/') ? request.path().startsWith(name) : request.name() == name) && fitsField(request);
}

bool Match::fits(const Request &request) const {
    // "/lesson/list" fits "/rest/lesson/list" here, but not in fitsExactly. An action has no
    // leading "/" and must match whole.
    const bool endsPath = name.isEmpty() || (name.startsWith('/') && request.path().endsWith(name));
    return endsPath ? fitsField(request) : fitsExactly(request);
}

bool Match::fitsField(const Request &request) const {
    // A parameter of the address goes before a body field of the same name, and is compared as a
    // text.
    return field.isEmpty() || (request.hasQuery(field) ? Value(request.query(field)) : request.body()[field]) == value;
}

} // namespace standin
