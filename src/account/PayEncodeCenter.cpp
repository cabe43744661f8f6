/*
 * Posts JSON for the two steps of a payment: getKey turns the reply into a usable key or an error,
 * and postSealed sends the record sealed with that key.
 */
#include "account/PayEncodeCenter.h"

#include "platform/data/Json.h"

namespace {

void postJson(const QString &url, const Value &body, Callback<const Http::Reply &> done) {
    Http::send({.url = url, .body = Json::write(body), .headers = {{"Content-Type", "application/json"}}},
               std::move(done));
}

} // namespace

void PayEncodeCenter::getKey(const QString &url, const Value &credentials, const Callback<const EnvelopeKey &> &onKey,
                             const Callback<> &onError) {
    postJson(url, credentials,
             {Owner::forever(), [onKey, onError](const Http::Reply &reply) {
                  // A failed request needs no check of its own: a body that does not parse becomes
                  // an empty Value, and without a key onError runs.
                  if (const auto key = EnvelopeKey::fromReply(Json::parse(reply.body).value_or(Value())))
                      onKey(*key);
                  else
                      onError();
              }});
}

void PayEncodeCenter::postSealed(const QString &url, const EnvelopeKey &key, const Value &record,
                                 Callback<const Http::Reply &> done) {
    postJson(url, key.withTextId().seal(record), std::move(done));
}
