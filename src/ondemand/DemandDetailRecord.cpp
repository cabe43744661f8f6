#include "ondemand/DemandDetailRecord.h"

#include "core/base/CommText.h"

QString DemandDetailRecord::publicTime() const {
    return Comm::timeStrToYYYYMMDD(firstText("operationTime", "createTime"));
}

QString DemandDetailRecord::firstText(const QString &key, const QString &otherKey) const {
    const auto text = value()[key].toText();
    return text.isEmpty() ? value()[otherKey].toText() : text;
}

HttpManager::Request DemandDetailRecord::countRequest(int accountId) const {
    return {.url = AppConfig::PDU_ADDRESS,
            .param = Value::record({{"lessonId", lessonId()}, {"accountID", accountId}}),
            .msgNo = ApiConfig::DEMAND_COUNT_MESSAGE,
            .pduId = AppConfig::DEMAND_COUNT};
}
