#include "teachers/TeacherIntro.h"
#include "support/AppTest.h"

namespace {

class TeacherIntroduction : public AppTest {};

TEST_F(TeacherIntroduction, EndsAtTheLastLineOfTheIntroductionUnlessTheListIsHigher) {
    const auto intro = place<TeacherIntro>({}, TeacherRecord(Value::record({{"selfIntro", "只有一行"}})), "80101");
    const auto lastLine = intro->children().back();
    ASSERT_TRUE(app.shows("只有一行"));

    intro->fill(1);
    EXPECT_EQ(intro->height(), lastLine->bottom());
    intro->fill(lastLine->bottom() + 300);
    EXPECT_EQ(intro->height(), lastLine->bottom() + 300);
}

} // namespace
