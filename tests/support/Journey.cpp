#include "support/Journey.h"

#include "account/SignInRecord.h"
#include "account/SignOn.h"
#include "core/base/AccountData.h"
#include "core/base/AppConfig.h"
#include "core/base/ClearCache.h"
#include "core/base/ClientDataManager.h"
#include "core/session/MyOrderedLessonData.h"
#include "core/shell/NavManager.h"
#include "platform/device/Settings.h"
#include "support/Secrets.h"

// The lambda keeps a reference, so the service must outlive the driver; the rig declares its
// service before its app for that reason.
StudentDriver::StudentDriver(standin::Service &service) : AppDriver([&service] { return service.heldReplies(); }) {}

void StudentDriver::startAsGuest() {
    ClientDataManager::saveData(AppConfig::GUIDE_FILE, Device::appVersion());
    start();
    advance(3s);
}

void StudentDriver::logIn(const sample::Account &account) {
    SignInRecord{.passport = account.account, .password = account.password, .remeber = true, .autoLogin = true}.save();
    SignOn::expectPageNextRun(false); // as that earlier login noted, so that the browser engine keeps out of the start
    startAsGuest();
    ASSERT_EQ(AccountData::accountID(), account.id) << "The automatic login has failed.";
}

// These are static and outlive a change of screen, so they are put back by hand before the login
// screen opens.
void StudentDriver::restart() {
    ClearCache::clear();
    NavManager::NeedLogin = false;
    NavManager::LoginType = NavManager::Guest;
    swapTo("LoginView");
}

void pointAppAt(const standin::Service &service) {
    EXPECT_EQ(service.error(), "");
    const auto settings = service.settings();
    for (const auto &key : settings.keys())
        Settings::set(key, settings[key]);
}

StudentRig::StudentRig() {
    pointAppAt(service);
}

bool StudentRig::holds(int lessonId) {
    const bool isHeld = service.hasBooking(AccountData::accountID(), lessonId);
    EXPECT_EQ(MyOrderedLessonData::isOrdered(lessonId), isHeld) << "lesson " << lessonId;
    return isHeld;
}

StudentRig::~StudentRig() {
    // The service and the app can still be asked here, as members are destroyed only after this
    // body.
    EXPECT_THAT(service.malformed(), testing::IsEmpty());
    EXPECT_THAT(leakedSecrets(service.school(), app.log()), testing::IsEmpty());
}
