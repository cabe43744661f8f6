// The road by which screens talk to the service: it wraps the request, locks input meanwhile, saves downloads, and
// turns a failure into an alert with a retry and an expired session into the login screen.
//
//     HttpManager::DoRequest({.url = AppConfig::PDU_ADDRESS,
//                             .param = body,
//                             .msgNo = ApiConfig::GET_ADDED_LESSON,
//                             .pduId = AppConfig::GET_ADDED_LESSON,
//                             .waitTime = 5s,
//                             .onReply = {this, &Screen::onLessonsBack},
//                             .errorCallback = {this, &Screen::loadLessons}});
#pragma once

#include "core/base/ApiConfig.h"
#include "core/base/AppConfig.h"
#include "platform/events/Clock.h"
#include "platform/events/EventDispatcher.h"

#include <optional>

namespace HttpManager {

// The `retCode` of a reply that reports success.
inline constexpr auto SUCCESS_CODE = "SUCCESS";
// Comes on `Dis` with {now, max} in bytes, for every request under way; `max` is 0 when the size is unknown.
inline constexpr auto PROGRESS = "progress";

// Every text reply and every saved download is announced here as a `ReplyEvent` under its `msgNo`.
extern EventDispatcher Dis;

// While set, ordinary requests neither raise nor lift the input lock: the caller does. Any failure clears it.
extern bool LongLock;

enum class Type {
    // Their reply is the parsed JSON, or the text itself for the few reply numbers that are not JSON.
    Ordinary,
    Upload, // sends the bytes `param.imgData`

    // Their reply is {by, otherParam}, for `onReply` alone, and lifts no lock.
    AnswerPicture,
    ChatPicture,

    // The same, but they wait until no other request is outstanding. Given a `fileName` they are saved, and their
    // reply is {path}; an empty one saves nothing and runs `errorCallback` at once.
    ExamPackage, // "examRes/<fileName>.zip"
    Advert,      // "adDir/<fileName>.jpg"
};

struct Request {
    QString url;                   // one that has a query of its own goes out unchanged
    Value param = Value::record(); // the body; `action` and `token` are written into this very record
    QString msgNo;
    QString pduId; // the body's `action`, if any
    Type type = Type::Ordinary;
    std::optional<QString> fileName;
    Value otherParam;
    bool needLock = true;
    Duration waitTime{}; // the time-out, if any

    Callback<const Value &> onReply; // hears the reply to this request and no other
    Callback<> errorCallback;        // runs after OK on the failure alert; as a rule it asks again
    Callback<> funReplaceAlert;      // runs on any failure instead of the alert and what follows it
};

using RequestId = int;

class ReplyEvent : public ParamEvent {
public:
    ReplyEvent(QString msgNo, Value data, RequestId request)
        : ParamEvent(std::move(msgNo), std::move(data)), _request(request) {}

    // What `DoRequest` returned for the request that this answers.
    [[nodiscard]] RequestId request() const { return _request; }

private:
    RequestId _request;
};

// Neither a reply nor a failure is delivered inside this call.
RequestId DoRequest(const Request &request);
// Gives up a request that is under way, and its lock: neither its reply nor its failure is heard of.
void cancel(RequestId id);

} // namespace HttpManager
