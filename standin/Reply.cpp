/*
 * Builds the HTTP replies and the JSON records that routes return. A record becomes a Reply
 * through the Value constructor and keeps status 200, so a failure or an ended session shows in
 * the body and not in the status.
 */
#include "standin/Reply.h"

#include "platform/data/Json.h"

namespace standin {

Reply::Reply(const Value &json) : contentType("application/json; charset=utf-8"), body(Json::write(json)) {}

Reply Reply::text(const QString &text, QByteArray contentType) {
    return bytes(text.toUtf8(), std::move(contentType));
}

Reply Reply::bytes(QByteArray body, QByteArray contentType) {
    Reply reply;
    reply.body = std::move(body);
    reply.contentType = std::move(contentType);
    return reply;
}

Reply Reply::error(int status, const QString &reason) {
    auto reply = text(reason);
    reply.status = status;
    return reply;
}

Reply Reply::redirect(const QString &address) {
    Reply reply;
    reply.status = 302;
    reply.location = address.toUtf8();
    return reply;
}

Value success(Members members) {
    auto reply = Value::record(members);
    // Set after the members, so that a retCode among them does not win.
    reply.set("retCode", "SUCCESS");
    return reply;
}

Value successData(Members members) {
    return success({{"jsonData", Value::record(members)}});
}

Value failure(const QString &message, const QString &retCode) {
    return Value::record({{"retCode", retCode}, {"message", message}});
}

Value sessionExpired() {
    // There is no retCode here, unlike in the other records.
    return Value::record({{"action", 5000}});
}

} // namespace standin
