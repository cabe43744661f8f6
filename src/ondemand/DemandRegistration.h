// Tells the service that an on-demand lesson is now the student's. A free lesson gets three silent tries. One that was
// paid for is tried until it succeeds, and noted in a file of the account meanwhile, so that quitting cannot lose it.
#pragma once

#include "ondemand/DemandDetailRecord.h"
#include "platform/events/EventDispatcher.h"

class DemandRegistration final : public Owner {
public:
    // Carries the lesson's id, for every detail in the stack that shows the lesson.
    static constexpr auto REGISTERED = "registered";
    static EventDispatcher Dis;

    // `onRegistered` follows REGISTERED.
    DemandRegistration(DemandDetailRecord lesson, Callback<> onRegistered);

    // Does nothing while one is under way.
    void start();
    void startAfterPayment();
    // For a record that has just come from the service: takes up a registration that an earlier visit left unfinished.
    void resume();
    // Whether the lesson has been paid for, and the service has yet to confirm that it is the student's.
    [[nodiscard]] bool isOwed() const;

private:
    void send();
    void onDemandLessonMessage(const Value &reply);
    void onFailed();
    void beginRound();
    [[nodiscard]] bool endsInAlert() const;
    void forgetPayment() const;

    DemandDetailRecord _lesson;
    Callback<> _onRegistered;
    int _triesLeft = 0;
};
