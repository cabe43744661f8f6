/*
 * Drives the feedback form as a guest and as a student, checking the messages on screen against
 * the 2010 requests that reach the service. Input the form refuses must send nothing, while a
 * failed request must leave the text in place so that it can be sent again.
 */
#include "core/shell/NavManager.h"
#include "support/Journey.h"
#include "support/MeTabTaps.h"

namespace {

using standin::Fault;

class Feedback : public Journey {};

TEST_F(Feedback, AGuestWritesAtLeastTwentyCharacters) {
    app.startAsGuest();
    tapThroughMeTab(app, {"意见反馈"});
    app.shot("feedback-empty");
    app.tap("提交");
    EXPECT_TRUE(app.shows("请填写反馈内容"));
    app.fill("请写下你的问题", QString("好").repeated(19));
    app.tap("提交");
    EXPECT_TRUE(app.shows("反馈内容不能少于20个字"));
    EXPECT_EQ(service.count("2010"), 0);

    // The box is found by the text it now holds. The trailing space brings 19 characters to 20,
    // which is enough.
    app.fill("好好", QString("好").repeated(19) + " ");
    app.tap("提交");
    EXPECT_EQ(service.lastBody("2010")["content"].toText().size(), 20);
    EXPECT_FALSE(service.lastBody("2010").has("token"));
    EXPECT_TRUE(app.shows("提交成功"));
    EXPECT_TRUE(NavManager::isShown());
}

TEST_F(Feedback, AStudentsTextOutlastsABadAddressAndAFailingService) {
    const QString opinion = "希望课程回顾可以倍速播放，这样复习错题的时候能节省很多时间，谢谢老师们！";
    app.logIn(sample::student);
    tapThroughMeTab(app, {"意见反馈"});
    app.fill("请写下你的问题", opinion);
    app.tapAt(app.positionOf("留下邮箱")); // the other box takes no touches while one is edited: it ends the edit
    EXPECT_TRUE(app.shows("留下邮箱")) << "the address box is being edited";
    app.fill("留下邮箱", "xiaoming@");
    app.tap("提交");
    EXPECT_TRUE(app.shows("邮箱格式不正确"));
    app.shot("feedback-refused");

    app.fill("xiaoming@", "xiaoming@example.com");
    service.failNext("2010", Fault::answer(standin::failure("")));
    app.tap("提交");
    service.failNext("2010", Fault::drop());
    app.tap("提交");
    app.tap("确定");
    // The answered failure, the dropped request and the repeat sent by 确定 make 3; the bad address
    // sent nothing.
    EXPECT_EQ(service.count("2010"), 3);
    EXPECT_EQ(service.lastBody("2010")["content"], opinion);
    EXPECT_EQ(service.lastBody("2010")["email"], "xiaoming@example.com");
    EXPECT_EQ(app.screen(), "InfoView");
}

} // namespace
