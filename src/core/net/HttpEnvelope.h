// What goes on the wire for a request of `HttpManager`. The address decides the method, the query, the body's form and
// whether the session token goes along.
#pragma once

#include "core/net/HttpManager.h"
#include "platform/net/Http.h"

namespace HttpEnvelope {

struct Session {
    QString account;
    int accountID = 0;
    QString token;
};

// Also writes `action` and `token` into the request's `param`, where they apply.
[[nodiscard]] Http::Request wrap(const HttpManager::Request &request, const Session &session,
                                 const QString &cacheBuster);

[[nodiscard]] bool isVersionFile(const QString &url);

} // namespace HttpEnvelope
