#include "support/Journey.h"

class StartUp : public Journey {};

TEST_F(StartUp, Guest) {
    app.startAsGuest();
    EXPECT_EQ(app.screen(), "NoLoginLessonView");
}
TEST_F(StartUp, StoredRecordLogsInUnseen) {
    app.logIn(sample::student);
    EXPECT_EQ(app.screen(), "LessonView");
}
