#include "ondemand/DemandRegistration.h"

#include "core/base/AccountData.h"
#include "core/base/ClientDataManager.h"
#include "core/net/HttpManager.h"
#include "platform/events/Timer.h"

#include <QMultiHash>

EventDispatcher DemandRegistration::Dis;

namespace {

constexpr auto kWaitTime = 5s;
constexpr auto kFirstPause = 1s;
constexpr int kLongestPauseDoublings = 3; // 8 s

// The lesson ids of the registrations that are under way; a lesson may be open twice in the stack.
QMultiHash<int, const DemandRegistration *> pendingLessons;

} // namespace

DemandRegistration::DemandRegistration(DemandDetailRecord lesson, Callback<> onRegistered)
    : _lesson(std::move(lesson)), _onRegistered(std::move(onRegistered)) {}

DemandRegistration::~DemandRegistration() {
    end();
}

void DemandRegistration::stop() {
    cancelCallbacks();
    end();
}

bool DemandRegistration::isPending(int lessonId) {
    return pendingLessons.contains(lessonId);
}

void DemandRegistration::start() {
    if (std::exchange(_pending, true))
        return;
    pendingLessons.insert(_lesson.lessonId(), this);
    send();
}

void DemandRegistration::hurry() {
    if (!_pausing)
        return;
    _pause.cancelCallbacks();
    _pausing = false;
    send();
}

void DemandRegistration::send() {
    HttpManager::DoRequest({.url = AppConfig::PDU_ADDRESS,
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
                            .funReplaceAlert = {this, &DemandRegistration::onFailed}});
}

// Whatever the reply holds: the truth about the lesson comes with its next record.
void DemandRegistration::onDemandLessonMessage() {
    end();
    ClientDataManager::addLesson(_lesson.lessonId(), ClientDataManager::keyDemand);
    Dis.dispatch(REGISTERED, _lesson.lessonId());
    _onRegistered();
}

void DemandRegistration::onFailed() {
    const auto pause = kFirstPause * (1 << std::min(_failures++, kLongestPauseDoublings));
    _pausing = true;
    Timer::after(pause, Callback<>(&_pause, [this] {
                     _pausing = false;
                     send();
                 }));
}

void DemandRegistration::end() {
    _pause.cancelCallbacks();
    _pausing = false;
    if (std::exchange(_pending, false))
        pendingLessons.remove(_lesson.lessonId(), this);
    _failures = 0;
}
