#include "ondemand/DemandRegistration.h"

#include "core/base/AccountData.h"
#include "core/base/ClientDataManager.h"
#include "core/net/HttpManager.h"
#include "platform/events/Timer.h"

#include <map>

EventDispatcher DemandRegistration::Dis;

namespace {

using DemandRegistration::REGISTERED;

constexpr auto kWaitTime = 5s;
constexpr auto kFirstPause = 1s;
constexpr int kLongestPauseDoublings = 3; // 8 s

// One student's registration of one lesson, from its first try to its reply.
class PendingRegistration final : public Owner {
public:
    PendingRegistration(int accountId, DemandDetailRecord lesson, Callback<> onRegistered)
        : accountId(accountId), lesson(std::move(lesson)), onRegistered(std::move(onRegistered)) {}

    void send(bool locks);
    void hurry();
    void holdBack();
    // Neither a try nor a pause is under way.
    [[nodiscard]] bool isHeldBack() const { return !_try && !_pausing; }

    const int accountId;
    const DemandDetailRecord lesson;
    Callback<> onRegistered;

private:
    void onDemandLessonMessage();
    void onFailed();

    std::optional<HttpManager::RequestId> _try;
    Owner _pause;
    bool _pausing = false; // between two tries
    int _failures = 0;
};

using Key = std::pair<int, int>; // the student's account id and the lesson's id
std::map<Key, Ref<PendingRegistration>> registrations;

Ref<PendingRegistration> loggedInStudents(int lessonId) {
    const auto found = registrations.find({AccountData::accountID(), lessonId});
    return found == registrations.end() ? nullptr : found->second;
}

void PendingRegistration::send(bool locks) {
    if (accountId != AccountData::accountID())
        return; // it waits for its own student's session
    _try = HttpManager::DoRequest({.url = AppConfig::PDU_ADDRESS,
                                   .param = Value::record({{"role", 1},
                                                           {"accountID", AccountData::accountID()},
                                                           {"studentID", AccountData::studentID()},
                                                           {"studentId", AccountData::accountID()},
                                                           {"lessonId", lesson.lessonId()},
                                                           {"price", lesson.value()["price"]}}),
                                   .msgNo = ApiConfig::DEMAND_LESSON_MESSAGE,
                                   .pduId = AppConfig::DEMAND_LESSON_PDU,
                                   .needLock = locks,
                                   .waitTime = kWaitTime,
                                   .onReply = {this, &PendingRegistration::onDemandLessonMessage},
                                   .funReplaceAlert = {this, &PendingRegistration::onFailed}});
}

void PendingRegistration::hurry() {
    if (!_pausing)
        return;
    _pause.cancelCallbacks();
    _pausing = false;
    send(true);
}

void PendingRegistration::holdBack() {
    _pause.cancelCallbacks();
    _pausing = false;
    if (const auto running = std::exchange(_try, std::nullopt))
        HttpManager::cancel(*running);
}

// Whatever the reply holds: the truth about the lesson comes with its next record.
void PendingRegistration::onDemandLessonMessage() {
    _try.reset();
    const auto self = registrations.extract({accountId, lesson.lessonId()}).mapped();
    ClientDataManager::addLesson(lesson.lessonId(), ClientDataManager::keyDemand);
    const auto news = Value::record({{"lessonId", lesson.lessonId()}, {"uncounted", !onRegistered}});
    DemandRegistration::Dis.dispatch(REGISTERED, news);
    if (onRegistered)
        return onRegistered();
    // No detail of the lesson is open to count it: nothing on show waits for it, so it locks no input.
    if (news["uncounted"].toBool()) {
        auto count = lesson.countRequest(accountId);
        count.needLock = false;
        HttpManager::DoRequest(count);
    }
}

// A try after a pause locks input only while the detail that waits for it lives: without it, the student is elsewhere
// in the app, and the tries go on unseen.
void PendingRegistration::onFailed() {
    _try.reset();
    const auto pause = kFirstPause * (1 << std::min(_failures++, kLongestPauseDoublings));
    _pausing = true;
    Timer::after(pause, Callback<>(&_pause, [this] {
                     _pausing = false;
                     send(bool(onRegistered));
                 }));
}

} // namespace

void DemandRegistration::start(const DemandDetailRecord &lesson, const Callback<> &onRegistered) {
    if (const auto running = loggedInStudents(lesson.lessonId())) {
        if (!running->onRegistered)
            running->onRegistered = onRegistered;
        return;
    }
    const auto registration = make<PendingRegistration>(AccountData::accountID(), lesson, onRegistered);
    registrations[{registration->accountId, lesson.lessonId()}] = registration;
    registration->send(true);
}

void DemandRegistration::hurry(int lessonId) {
    if (const auto registration = loggedInStudents(lessonId))
        registration->hurry();
}

bool DemandRegistration::isPending(int lessonId) {
    return loggedInStudents(lessonId) != nullptr;
}

void DemandRegistration::holdBack() {
    for (const auto &[key, registration] : registrations)
        registration->holdBack();
}

void DemandRegistration::resume() {
    for (const auto &[key, registration] : registrations) {
        if (registration->accountId == AccountData::accountID() && registration->isHeldBack())
            registration->send(bool(registration->onRegistered));
    }
}
