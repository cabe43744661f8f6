#include "ondemand/DemandRegistration.h"

#include "core/base/AccountData.h"
#include "core/base/ClientDataManager.h"
#include "core/net/HttpManager.h"
#include "core/shell/AlertManager.h"
#include "platform/events/Timer.h"

EventDispatcher DemandRegistration::Dis;

namespace {

constexpr int kTries = 3;
constexpr auto kPause = 1s;
constexpr auto kWaitTime = 5s;

QString paymentsFile() {
    return QString("paidDemand_%1.txt").arg(AccountData::accountID());
}

} // namespace

DemandRegistration::DemandRegistration(DemandDetailRecord lesson, Callback<> onRegistered)
    : _lesson(std::move(lesson)), _onRegistered(std::move(onRegistered)) {}

void DemandRegistration::start() {
    if (_triesLeft == 0)
        beginRound();
}

void DemandRegistration::startAfterPayment() {
    ClientDataManager::addLesson(_lesson.lessonId(), paymentsFile());
    start();
}

void DemandRegistration::resume() {
    if (_lesson.isBought())
        forgetPayment();
    else if (isOwed())
        start();
}

bool DemandRegistration::isOwed() const {
    return ClientDataManager::lessonAppoint(_lesson.lessonId(), paymentsFile());
}

void DemandRegistration::forgetPayment() const {
    ClientDataManager::cancelLesson(_lesson.lessonId(), paymentsFile());
}

void DemandRegistration::beginRound() {
    _triesLeft = kTries;
    send();
}

bool DemandRegistration::endsInAlert() const {
    return _triesLeft == 1 && isOwed();
}

// The last try of a round leaves the alert to the request manager, which knows when the session has ended.
void DemandRegistration::send() {
    HttpManager::DoRequest(
        {.url = AppConfig::PDU_ADDRESS,
         .param = Value::record({{"role", 1},
                                 {"accountID", AccountData::accountID()},
                                 {"studentID", AccountData::studentID()},
                                 {"studentId", AccountData::accountID()},
                                 {"lessonId", _lesson.lessonId()},
                                 {"price", _lesson.value()["price"]}}),
         .msgNo = ApiConfig::DEMAND_LESSON_MESSAGE,
         .pduId = AppConfig::DEMAND_LESSON_PDU,
         .waitTime = kWaitTime,
         .onReply = {this, &DemandRegistration::onDemandLessonMessage},
         .errorCallback = {this, &DemandRegistration::beginRound},
         .funReplaceAlert = endsInAlert() ? Callback<>() : Callback<>(this, &DemandRegistration::onFailed)});
}

// A reply without a code counts as consent, but the note stays until the lesson's record confirms it.
void DemandRegistration::onDemandLessonMessage(const Value &reply) {
    if (reply["retCode"] == HttpManager::SUCCESS_CODE)
        forgetPayment();
    else if (!reply["retCode"].isNil())
        return onFailed();
    _triesLeft = 0;
    ClientDataManager::addLesson(_lesson.lessonId(), ClientDataManager::keyDemand);
    Dis.dispatch(REGISTERED, _lesson.lessonId());
    _onRegistered();
}

void DemandRegistration::onFailed() {
    if (endsInAlert())
        AlertManager::showNetworkError({this, &DemandRegistration::beginRound});
    else if (--_triesLeft > 0)
        Timer::after(kPause, this, &DemandRegistration::send);
}
