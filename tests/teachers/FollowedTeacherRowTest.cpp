/*
 * Places single teacher rows in a recycled list and checks them through what the screen shows. One
 * test swipes a followed teacher's row open and measures where its texts and its delete area come
 * to rest; the other compares the line under a teacher's name with the text expected for several
 * records.
 */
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

    // The drag runs at the height of the name, so it is the row that takes it. The finger goes 300
    // units left, but the texts stop after 200, which is 40 less than the width of the area
    // uncovered.
    app.drag({900, closed.y()}, {600, closed.y()}, 150ms);
    app.settle();
    EXPECT_NEAR(app.positionOf("王老师").x() - closed.x(), -200, 2);
    // The area lies on the row's last 240 units, one unit in from the screen's left edge.
    EXPECT_NEAR(app.positionOf("取消关注").x(), 841 + 120, 2);
}

class TeacherRow : public AppTest {};

// The parts keep their blanks around a stage that names nothing.
TEST_F(TeacherRow, JoinsYearsStageAndSubjectAsTheyCome) {
    // Stages 0, 1 and 2 have names. Stage 3 and a missing stage leave two blanks in a row, and
    // missing years leave only their unit.
    const struct {
        Value record;
        QString line;
    } cases[] = {
        {Value::record({{"yearsOfTeaching", 12}, {"phaseId", 1}, {"subjectId", 0}}), "12年教龄 初中 不限"},
        {Value::record({{"yearsOfTeaching", 12}, {"phaseId", 0}, {"subjectId", -1}}), "12年教龄 小学 不限"},
        {Value::record({{"yearsOfTeaching", 12}, {"phaseId", 3}, {"subjectId", 0}}), "12年教龄  不限"},
        {Value::record({{"yearsOfTeaching", 12}, {"subjectId", 0}}), "12年教龄  不限"},
        {Value::record({{"phaseId", 2}, {"subjectId", 0}}), "年教龄 高中 不限"},
    };
    for (const auto &[record, line] : cases) {
        const auto list = place<RecycledList>(
            {}, ListOptions{.size = {1080, 1920}, .makeRow = [] { return make<FastTeacherList>(); }});
        list->setRecords({record});
        EXPECT_TRUE(app.shows(line)) << line.toStdString();
        // Each case gets a list of its own, removed afterwards so that its text cannot satisfy the
        // next one.
        list->removeFromParent();
    }
}

} // namespace
