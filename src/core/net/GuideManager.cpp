#include "core/net/GuideManager.h"

#include "core/base/AccountData.h"
#include "core/net/HttpManager.h"
#include "platform/data/Json.h"
#include "platform/net/Url.h"

namespace GuideManager {

EventDispatcher Dis;

namespace {

Value accountFlags = nullptr;

} // namespace

void SetGuideData(Value flags) {
    accountFlags = std::move(flags);
}

Value getData() {
    return accountFlags;
}

int GetValFromPro(const QString &proName) {
    if (!accountFlags.has(proName))
        SetValToPro(proName, 0);
    return accountFlags[proName].toInt();
}

void SetValToPro(const QString &proName, int val) {
    accountFlags.set(proName, val);
}

void sendObjToServer() {
    const auto body = Value::record({
        {"accountID", AccountData::accountID()},
        {"account", AccountData::Account()},
        {"token", AccountData::Token()},
        {"guide", Url::encodeComponent(Json::text(accountFlags))},
    });
    HttpManager::DoRequest({.url = AppConfig::PDU_ADDRESS,
                            .param = body,
                            .msgNo = ApiConfig::UPLOAD_GUIDE_DATA_MESSAGE,
                            .pduId = AppConfig::UPLOAD_GUIDE_DATA_PDU,
                            .waitTime = 10s,
                            .onReply = {Owner::forever(), [] { Dis.dispatch(UPLOAD_OK); }},
                            .errorCallback = {Owner::forever(), sendObjToServer}});
}

} // namespace GuideManager
