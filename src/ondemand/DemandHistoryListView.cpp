/*
 * Gives the saved lessons list what is particular to the history: its texts, the request for a
 * page, the records in a reply and the request that removes lessons. The methods are const and
 * keep no state, so each request is built from the account and search text of the moment.
 */
#include "ondemand/DemandHistoryListView.h"

#include "core/base/AccountData.h"
#include "core/base/ClientDataManager.h"

namespace {

constexpr int kPageSize = 30;

} // namespace

DemandHistoryListView::DemandHistoryListView(Value param)
    : SavedLessonsView(ModName, std::move(param),
                       {.titleKey = "demand_history",
                        .emptyKey = "NoFoundDemandLesson",
                        .emptiedKey = "MyPointLessonViewNullLessonTxt1",
                        .marksFile = ClientDataManager::keyDemand}) {}

HttpManager::Request DemandHistoryListView::pageRequest(int startIndex) const {
    return {
        .url = AppConfig::PDU_ADDRESS,
        .param = Value::record({
            {"accountID", AccountData::accountID()},
            {"studentAccountId", AccountData::accountID()},
            {"startIndex", startIndex},
            {"pageSize", kPageSize},
            {"keyWords", searchText()},
        }),
        .msgNo = ApiConfig::GET_DEMAND_HISTORY_LIST,
        .pduId = AppConfig::GET_DEMANDHISTORY_LIST_PDU,
    };
}

Value::Items DemandHistoryListView::lessonsOf(const Value &reply) const {
    auto records = reply["jsonData"]["demandLesson"].items();
    // Each record is converted in place in the local list, which is then returned; for_each drops
    // whatever the function returns.
    std::ranges::for_each(records, SavedLesson::fromHistory);
    return records;
}

// Unlike the page request, this one goes to a path of its own and carries neither a message number
// nor a PDU id.
HttpManager::Request DemandHistoryListView::removeRequest(const QString &lessonIds) const {
    return {
        .url = AppConfig::HTTP_SERVER_ADDRESS + "/rest/demand_record/remove",
        .param = Value::record({
            {"lessonId", lessonIds},
            {"accountID", AccountData::accountID()},
            {"accountId", AccountData::accountID()},
        }),
    };
}
