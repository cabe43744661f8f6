/*
 * Keeps the login record as one JSON text under PASSPORT_DATA. Each save builds that text anew, so
 * a field left out is not carried over from the old one.
 */
#include "account/SignInRecord.h"

#include "core/base/ClientDataManager.h"
#include "platform/data/Json.h"

using ClientDataManager::PASSPORT_DATA;

std::optional<SignInRecord> SignInRecord::load() {
    const auto stored = Json::parse(ClientDataManager::getData(PASSPORT_DATA).value_or(QString())).value_or(Value());
    if (!stored.isRecord())
        return {};
    // The flags are stored as 0 or 1. A missing autoLogin is not 1 and so reads as false.
    return SignInRecord{.passport = stored["passport"].toText(),
                        .password = stored["password"].toText(),
                        .remeber = stored["remeber"] == 1,
                        .autoLogin = stored["autoLogin"] == 1};
}

void SignInRecord::save(Fields fields) const {
    const auto record = Value::record({{"passport", passport}, {"password", password}, {"remeber", int(remeber)}});
    if (fields == Fields::All)
        record.set("autoLogin", int(autoLogin));
    ClientDataManager::saveData(PASSPORT_DATA, Json::text(record));
}

void SignInRecord::forget() {
    ClientDataManager::saveData(PASSPORT_DATA, {});
}
