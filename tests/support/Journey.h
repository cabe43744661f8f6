// The fixture for a student's journey: the whole app, a fresh storage directory, and a stand-in service of its own.
#pragma once

#include "standin/Service.h"
#include "support/AppTest.h"
#include "support/FakeBrowser.h"

// The driver with the beginnings that most journeys share. Each starts the app, past its first-run guide.
class StudentDriver : public AppDriver {
public:
    explicit StudentDriver(standin::Service &service);

    // Ends on the guest's lessons tab.
    void startAsGuest();
    // Ends on the lessons tab, logged in from a stored sign-in record.
    void logIn(const sample::Account &account);
    // What a new start does after its splash: memory is gone and the files stay.
    void restart();
};

// Sets the app's settings to those of the service.
void pointAppAt(const standin::Service &service);

// All that a journey, or a benchmark, works with.
struct StudentRig : FrozenTime {
    StudentRig();
    // Fails when the service has refused a request as malformed, or a secret is in the log or a plain file.
    ~StudentRig();
    StudentRig(const StudentRig &) = delete;
    StudentRig &operator=(const StudentRig &) = delete;

    // Whether the logged-in student has a seat. The app and the service must agree on it.
    bool holds(int lessonId);

    standin::Service service;
    FakeBrowser browser;
    StudentDriver app{service};
};

class Journey : public testing::Test, public StudentRig {};
