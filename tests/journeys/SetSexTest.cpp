/*
 * Drives the screen where a student picks a sex, and checks that the stored value changes only
 * after request 2400 has succeeded.
 */
#include "core/base/AccountData.h"
#include "support/Journey.h"
#include "support/MeTabTaps.h"

using standin::Fault;

class SexEditor : public Journey {
protected:
    SexEditor() {
        app.logIn(sample::student);
        tapThroughMeTab(app, {"个人资料", "性别"});
    }
};

TEST_F(SexEditor, SavesTheOtherChoiceOnceTheServiceAnswers) {
    app.shot("personal-sex");
    app.tap("男");
    EXPECT_EQ(service.count("2400"), 0);

    // The drop meets the tap on 女, so the stored sex stays "0"; 确定 on the alert sends the request
    // again, and that one succeeds.
    service.failNext("2400", Fault::drop());
    app.tap("女");
    EXPECT_EQ(AccountData::Sex(), "0");
    app.tap("确定");
    EXPECT_EQ(service.school().student(sample::student)->sex, 1);
    EXPECT_EQ(AccountData::Sex(), "1");
    EXPECT_EQ(app.screen(), "SetInfoView");
}

TEST_F(SexEditor, RefusalKeepsTheScreenAndTheStoredSex) {
    service.failNext("2400", Fault::answer(standin::failure("")));
    app.tap("女");
    EXPECT_TRUE(app.shows("接口报错"));
    EXPECT_EQ(AccountData::Sex(), "0");
    EXPECT_EQ(app.screen(), "SetSexView");
}
