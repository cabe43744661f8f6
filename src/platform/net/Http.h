// HTTP requests. Redirects are followed, nothing is cached, no request waits for another, and a body is never sent a
// second time behind the caller's back: it may be a payment.
//
//     Http::send({.url = address, .body = Json::write(order)}, {this, &Wallet::onPaid});
#pragma once

#include "platform/events/Owner.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

namespace Http {

struct Request {
    QString url;                          // http or https; any other address fails
    std::optional<QByteArray> body;       // POST with one, GET without
    QMap<QByteArray, QByteArray> headers; // a body with no "Content-Type" goes out as a form
    qsizetype maxReplySize = 128 << 20;
};

struct Reply {
    bool ok = false; // the whole reply has arrived, within its size, and its status is no error
    int status = 0;  // 0 when the server gave none
    QByteArray body; // empty unless `ok`
};

struct Progress {
    qint64 received = 0;
    qint64 expected = 0; // 0 when the server does not say
};

// Names a request under way. Dropping the handle changes nothing, and neither does using it after the reply.
class Handle {
public:
    Handle() = default;
    explicit Handle(QObject *transfer) : _transfer(transfer) {}

    // Both end the callbacks at once. `cancel` drops the connection; `abandon` gives the request some time to finish.
    void cancel() const;
    void abandon() const;

private:
    QPointer<QObject> _transfer;
};

// `done` is called once, in a later turn of the loop. The request goes on even if the callback's owner goes.
Handle send(Request request, Callback<const Reply &> done, Callback<Progress> progress = {});

} // namespace Http
