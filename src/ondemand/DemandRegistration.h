// Tells the service that an on-demand lesson is now the student's, after a payment or at a free lesson's first play.
// It is sent again, silently and ever more slowly, until a reply comes, and any reply counts.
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
    ~DemandRegistration() override;

    // Does nothing while one is under way.
    void start();
    // Sends again at once, when a try of this registration has failed.
    void hurry();
    // Gives the registration up, as its detail closes.
    void stop();
    // Whether some detail is still waiting for the service to answer the lesson's registration: until then the
    // lesson must not be paid for again.
    [[nodiscard]] static bool isPending(int lessonId);

private:
    void send();
    void onDemandLessonMessage();
    void onFailed();
    void end();

    DemandDetailRecord _lesson;
    Callback<> _onRegistered;
    Owner _pause;
    int _failures = 0;
    bool _pending = false;
    bool _pausing = false; // between two tries
};
