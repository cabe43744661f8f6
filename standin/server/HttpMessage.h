// An HTTP request as it came off the wire.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QUrl>

namespace standin {

struct HttpMessage {
    // Names are in lower case.
    [[nodiscard]] QByteArray header(const QByteArray &name) const { return headers.value(name); }

    QByteArray method;
    QUrl url;
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;
};

} // namespace standin
