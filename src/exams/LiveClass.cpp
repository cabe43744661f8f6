/*
 * Talks to the service about a live class: status, exit and rating go over HTTP, the lesson state
 * over the socket. `ClassData::Data` is shared state, which `leave` reads for the lesson's id and
 * clears only when the reply has come. At a lesson's end control runs from `askForRating` through
 * `sendRating` to `finishLesson`.
 */
#include "exams/LiveClass.h"

#include "core/base/AccountData.h"
#include "core/net/SocketManager.h"
#include "core/shell/AlertManager.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "exams/ClassData.h"
#include "exams/ExamData.h"

namespace {

constexpr auto kLessonInfoQuery = "8";

} // namespace

void LiveClass::requestStatus(const Callback<const std::optional<ClassRecord> &> &onStatus, Duration waitTime) {
    // The reply handler and the retry share the caller's owner, and the retry passes the same
    // arguments on, with no limit on the number of rounds.
    auto *const owner = onStatus.owner();
    HttpManager::DoRequest({.url = AppConfig::PDU_ADDRESS,
                            .param = Value::record({{"accountID", AccountData::accountID()}}),
                            .msgNo = ApiConfig::CLASS_API_GET_CLASS_STSTUS_MESSAGE,
                            .pduId = AppConfig::GET_CLASS_STSTUS_PDU,
                            .waitTime = waitTime,
                            .onReply = {owner, [=](const Value &reply) { onStatus(ClassRecord::fromReply(reply)); }},
                            .errorCallback = {owner, [=] { requestStatus(onStatus, waitTime); }}});
}

void LiveClass::requestLessonInfo(const ClassRecord &record) {
    SocketManager::sendMsg(SocketConfig::LESSON_INFO_PDU, Value::list({kLessonInfoQuery, record.lessonId().toText()}));
}

void LiveClass::openClassesTab() {
    NavManager::ShowNav();
    ViewManager::SwapView("ClassView");
}

void LiveClass::hangUp() {
    stopAudio();
    SocketManager::onClose();
}

void LiveClass::leave(const Callback<> &onLeft, const Callback<> &onFailed, Silence silence) {
    if (!ClassData::Data) {
        hangUp();
        return onLeft();
    }
    const auto forget = [onLeft] {
        hangUp();
        ClassData::SetData({});
        ExamData::clearData();
        onLeft();
    };
    // With `AtReply` the sound stops only through `hangUp` in `forget`, so after a failure it
    // plays on. With `AtOnce` `stopAudio` runs here and again on the reply, and so must bear a
    // second call.
    if (silence == Silence::AtOnce)
        stopAudio();
    // The paper goes before the request and stays gone if that fails. The class record is kept, so
    // `leave` can be tried again with its lesson id.
    ExamData::clearData();
    // `forget` is tied to no screen, because the link must close even when the screen that asked
    // has gone.
    HttpManager::DoRequest(
        {.url = AppConfig::PDU_ADDRESS,
         .param = Value::record({{"accountID", AccountData::accountID()}, {"lessonId", ClassData::Data->lessonId()}}),
         .msgNo = ApiConfig::LESSON_EXIT_MESSAGE,
         .pduId = AppConfig::LESSON_EXIT_PDU,
         .onReply = {Owner::forever(), forget},
         .errorCallback = onFailed});
}

void LiveClass::sendRating(const Value &rating, const Callback<> &onSent, const Callback<> &onFailed) {
    HttpManager::DoRequest(
        {.url = AppConfig::PDU_ADDRESS,
         .param = Value::record(
             {{"accountID", AccountData::accountID()}, {"lessonId", rating["lessonId"]}, {"feedback", rating["star"]}}),
         .msgNo = ApiConfig::ORDER_LESSON_FEEDBACK_MESSAGE,
         .pduId = AppConfig::ORDER_LESSON_FEEDBACK_PDU,
         .onReply = {onSent.owner(), [onSent] { onSent(); }},
         .errorCallback = onFailed});
}

void LiveClass::finishLesson() {
    openClassesTab();
    forgetTimetable();
}

void LiveClass::askForRating(Owner *screen, const ClassRecord &record, const Callback<> &onDeclined) {
    const auto onOk = [screen](const Value &rating) {
        if (rating.has("star")) // else the OK of another alert has closed this one too
            sendRating(rating, {screen, finishLesson});
    };
    AlertManager::ask(record.lessonId().toText(), AlertType::EndRating, {screen, onOk}, onDeclined);
}
