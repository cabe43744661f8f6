/*
 * Requests the student's stored answers for one lesson and unwraps the list from the reply.
 */
#include "exams/StoredAnswers.h"

#include "core/base/AccountData.h"
#include "core/base/ApiConfig.h"
#include "core/base/AppConfig.h"
#include "core/net/HttpManager.h"

// No error callback is given, so after a failure `done` does not run; a caller must not hold a
// lock that only `done` releases.
void StoredAnswers::fetch(const Value &lessonId, const Callback<const Value &> &done) {
    HttpManager::DoRequest(
        {.url = AppConfig::PDU_ADDRESS,
         .param = Value::record({{"lessonId", lessonId},
                                 {"studentId", AccountData::studentID()},
                                 {"accountID", AccountData::accountID()}}),
         .msgNo = ApiConfig::CLASS_GET_EXAM_ANSWER_MESSAGE,
         .pduId = AppConfig::CLASS_GET_EXAM_ANSWER_PDU,
         .onReply = {done.owner(), [done](const Value &reply) { done(reply["jsonData"]["list"]); }}});
}
