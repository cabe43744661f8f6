/*
 * Checks how high the introduction block makes itself and which missing field it shows as dashes,
 * by placing it on a page with small records.
 */
#include "teachers/TeacherIntro.h"
#include "support/AppTest.h"

namespace {

class TeacherIntroduction : public AppTest {};

TEST_F(TeacherIntroduction, EndsAtTheLastLineOfTheIntroductionUnlessTheListIsHigher) {
    const auto intro = place<TeacherIntro>({}, TeacherRecord(Value::record({{"selfIntro", "只有一行"}})), "80101");
    const auto lastLine = intro->children().back();
    ASSERT_TRUE(app.shows("只有一行"));

    // A wish of 1 unit is less than the text needs, so the text decides the height.
    intro->fill(1);
    EXPECT_EQ(intro->height(), lastLine->bottom());
    intro->fill(lastLine->bottom() + 300);
    EXPECT_EQ(intro->height(), lastLine->bottom() + 300);
}

// Only a school that the record leaves out is shown as unknown; an empty one stays empty.
TEST_F(TeacherIntroduction, ShowsDashesOnlyForASchoolThatIsLeftOut) {
    const auto dashes = [this](const Value &record) {
        const auto intro = place<TeacherIntro>({}, TeacherRecord(record), "80101");
        const auto count = app.texts().count("--");
        // Taken off the page so that its dashes are not counted in the next call.
        intro->removeFromParent();
        return count;
    };
    // Other fields left out may show dashes as well, so this count is the baseline.
    const auto known = dashes(Value::record({{"schoolName", "青禾实验小学"}}));
    EXPECT_EQ(dashes(Value::record({{"schoolName", ""}})), known);
    EXPECT_EQ(dashes(Value::record({})), known + 1);
}

} // namespace
