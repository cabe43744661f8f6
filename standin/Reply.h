// What a route answers over HTTP. A `Value` converts to its JSON reply, so most routes return a record.
#pragma once

#include "platform/data/Value.h"

namespace standin {

struct Reply {
    Reply() = default; // 200, with an empty body
    Reply(const Value &json);

    [[nodiscard]] static Reply text(const QString &text, QByteArray contentType = "text/plain; charset=utf-8");
    [[nodiscard]] static Reply html(const QString &page) { return text(page, "text/html; charset=utf-8"); }
    [[nodiscard]] static Reply xml(const QString &document) { return text(document, "text/xml; charset=utf-8"); }
    [[nodiscard]] static Reply bytes(QByteArray body, QByteArray contentType = "application/octet-stream");
    [[nodiscard]] static Reply error(int status, const QString &reason = {});
    [[nodiscard]] static Reply redirect(const QString &address);

    int status = 200;
    QByteArray contentType = "application/octet-stream";
    QByteArray location;
    QByteArray body;
};

using Members = std::initializer_list<Value::Members::value_type>;

// {retCode: "SUCCESS", ...members}
[[nodiscard]] Value success(Members members = {});
// {retCode: "SUCCESS", jsonData: {...members}}, the usual reply of the PDU servlet.
[[nodiscard]] Value successData(Members members);
// {retCode, message}
[[nodiscard]] Value failure(const QString &message, const QString &retCode = "FAIL");
// {action: 5000}, which sends the student back to the login form.
[[nodiscard]] Value sessionExpired();

} // namespace standin
