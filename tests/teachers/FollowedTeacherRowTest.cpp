#include "support/AppTest.h"
#include "teachers/TeacherRows.h"
#include "widgets/RecycledList.h"

namespace {

class FollowedTeacherRow : public AppTest {};

TEST_F(FollowedTeacherRow, ItsTextsGoAShorterWayThanTheDeleteArea) {
    const auto list = place<RecycledList>(
        {}, ListOptions{.size = {1080, 1920},
                        .makeRow = [] { return make<LikeTeacherList>(std::make_shared<ShownHeads>()); },
                        .scrollsPerPress = true});
    list->setRecords({Value::record({{"accountId", 7}, {"realName", "王老师"}, {"yearsOfTeaching", 5}})});
    const QPointF closed = app.positionOf("王老师");
    EXPECT_FALSE(app.shows("取消关注"));

    app.drag({900, closed.y()}, {600, closed.y()}, 150ms);
    app.settle();
    EXPECT_NEAR(app.positionOf("王老师").x() - closed.x(), -200, 2);
    // The area lies on the row's last 240 units, one unit in from the screen's left edge.
    EXPECT_NEAR(app.positionOf("取消关注").x(), 841 + 120, 2);
}

} // namespace
