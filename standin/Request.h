// One HTTP request, as a route and a test see it, and the pattern that picks requests out.
#pragma once

#include "standin/Fields.h"
#include "standin/school/School.h"
#include "standin/server/HttpMessage.h"

namespace standin {

class Service;

inline const QString kPduPath = "/svc/servlet/pduServlet";

enum class BodyForm {
    None,  // a GET
    Json,  // a JSON object
    Data,  // "data=" and a JSON object, not percent-encoded
    Bytes, // an upload, sent as "application/octet-stream"
    Other,
};

class Request : public Fields {
public:
    Request(Service &service, HttpMessage message);

    [[nodiscard]] Service &service() const { return *_service; }
    [[nodiscard]] School &school() const;

    // NOLINTBEGIN(modernize-use-nodiscard): a route may ask for these only to require them
    // The student whose session `token` names. An account id in the body must be that student's.
    Student &student() const;
    // The same, but null for a guest, who sends no token, an empty one or the guest token.
    Student *studentOrGuest() const;

    // A parameter of the address, which must be there.
    QString query(const QString &name) const;
    // NOLINTEND(modernize-use-nodiscard)
    [[nodiscard]] bool hasQuery(const QString &name) const;
    // This request with other fields, such as those of a decrypted envelope.
    [[nodiscard]] Request withBody(Value body) const;

    [[nodiscard]] const HttpMessage &message() const { return _message; }
    [[nodiscard]] QString path() const { return _message.url.path(); }
    [[nodiscard]] QString fileName() const { return _message.url.fileName(); }
    [[nodiscard]] const QByteArray &bytes() const { return _message.body; }
    [[nodiscard]] BodyForm form() const { return _form; }
    // The action of a PDU, else the path.
    [[nodiscard]] QString name() const;

private:
    Service *_service;
    HttpMessage _message;
    BodyForm _form = BodyForm::Other;
};

// Picks requests by PDU action or by path, and optionally by one field of the body or the address:
// "2401", {"1101", "type", 2}, "/svc/loginServlet", {"/svc/account", "action", 7}.
// A path that ends in "/" stands for all below it. The empty pattern picks every request.
struct Match {
    Match() = default;
    Match(const char *name) : name(name) {}
    Match(QString name) : name(std::move(name)) {}
    Match(QString name, QString field, Value value)
        : name(std::move(name)), field(std::move(field)), value(std::move(value)) {}

    // For routes, which give their whole path.
    [[nodiscard]] bool fitsExactly(const Request &request) const;
    // For faults and the log, where the end of a path is enough: "/rest/lesson/list".
    [[nodiscard]] bool fits(const Request &request) const;

    QString name;
    QString field;
    Value value;

private:
    [[nodiscard]] bool fitsField(const Request &request) const;
};

} // namespace standin
