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
};

class Journey : public testing::Test, FrozenTime {
protected:
    Journey();
    // Fails when the service has refused a request as malformed.
    ~Journey() override;

    standin::Service service;
    FakeBrowser browser;
    StudentDriver app{service};
};
