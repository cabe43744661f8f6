/*
 * Sends a fixed list of requests one at a time and stores each reply in the shared data classes.
 * Each Step pairs a request with the function that takes its reply, and run works through the list
 * by calling itself with the rest. The caller's callback is called only once every step has been
 * taken.
 */
#include "account/Bootstrap.h"

#include "account/LoginHooks.h"
#include "core/base/AccountData.h"
#include "core/base/GradeData.h"
#include "core/base/SubjectData.h"
#include "core/net/HttpManager.h"
#include "core/session/AddressTables.h"
#include "core/session/MyOrderedLessonData.h"
#include "core/shell/AlertManager.h"
#include "platform/data/Json.h"

namespace {

struct Step {
    HttpManager::Request request;
    bool (*take)(const Value &reply); // false when the reply cannot be read
};

Step configuration() {
    return {{.url = AppConfig::CONFIG_DATA_ADDRESS,
             .param = Value::record({{"seqNum", 1}}),
             .msgNo = ApiConfig::CONFIG_DATA_MESSAGE,
             .waitTime = 10s},
            [](const Value &reply) {
                // The tables come as JSON text within a field of the reply, so they are parsed
                // separately. On failure nothing has been stored yet, and the step can be
                // repeated.
                const auto tables = Json::parse(reply["message"].toText());
                if (!tables)
                    return false;
                GradeData::SetData((*tables)["grades"]);
                SubjectData::SetData((*tables)["subjects"]);
                AddressTables::load();
                return true;
            }};
}

Step followedTeachers() {
    return {{.url = AppConfig::PDU_ADDRESS,
             .param = Value::record({{"type", 0}, {"accountID", AccountData::accountID()}}),
             .msgNo = ApiConfig::GET_LIKE_TEACHER_MESSAGE,
             .pduId = AppConfig::GET_LIKE_TEACHER_PDU,
             .waitTime = 5s},
            [](const Value &reply) {
                LoginHooks::setLikedTeachers(reply["jsonData"]["list"]);
                return true;
            }};
}

Step bookedLessons() {
    auto request = MyOrderedLessonData::fetchRequest();
    // Replaces the wait time in this copy of the request with the one that followedTeachers also
    // uses.
    request.waitTime = 5s;
    return {request, [](const Value &reply) {
                MyOrderedLessonData::SetData(reply["jsonData"]["list"]);
                return true;
            }};
}

// Each request locks input within the call that brings the previous reply, so no touch gets between them.
void run(const QList<Step> &steps, const Callback<> &onDone) {
    // The end of the recursion: three steps become two, one and none, and then the caller is told.
    if (steps.isEmpty())
        return onDone();
    auto *const owner = onDone.owner();
    // Starts again from the failed step, as the finished ones are no longer in the list. The
    // captures are copies because run has returned long before a reply or an error comes.
    const auto again = [=] { run(steps, onDone); };
    auto request = steps.first().request;
    request.errorCallback = {owner, again};
    // A reply that arrives but cannot be read leads to an alert that repeats the step, so the
    // chain never moves on without its data.
    request.onReply = {owner, [=](const Value &reply) {
                           if (steps.first().take(reply))
                               run(steps.mid(1), onDone);
                           else
                               AlertManager::showNetworkError({owner, again});
                       }};
    HttpManager::DoRequest(request);
}

} // namespace

void Bootstrap::forGuest(const Callback<> &onDone) {
    run({configuration()}, onDone);
}

void Bootstrap::forStudent(const Callback<> &onDone) {
    run({configuration(), followedTeachers(), bookedLessons()}, onDone);
}
