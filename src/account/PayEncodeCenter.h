// Fetches the key for a payment and posts the payment in its envelope.
#pragma once

#include "account/EnvelopeKey.h"
#include "platform/net/Http.h"

namespace PayEncodeCenter {

// `onKey` hears nothing but a usable key; anything else runs `onError`.
void getKey(const QString &url, const Value &credentials, const Callback<const EnvelopeKey &> &onKey,
            const Callback<> &onError);
void postSealed(const QString &url, const EnvelopeKey &key, const Value &record, Callback<const Http::Reply &> done);

} // namespace PayEncodeCenter
