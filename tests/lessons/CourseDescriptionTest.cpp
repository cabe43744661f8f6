/*
 * Lays out a description whose introduction is far longer than its window and checks that
 * scrolling stops where the text ends.
 */
#include "lessons/CourseDescription.h"

#include "support/AppTest.h"
#include "widgets/BaseText.h"

namespace {

using CourseDescriptionTest = AppTest;

TEST_F(CourseDescriptionTest, ScrollsNoFurtherThanTheEndOfTheIntroduction) {
    constexpr qreal kHeight = 600;
    const auto description = place<CourseDescription>(
        {0, 300},
        CourseDescription::Content{.teacher = {.nameLine = "王晓燕  12年教龄"},
                                   .facts = {{"global_grade", "五年级"}, {"global_subject", "数学"}},
                                   .introduction = QString("先通分，再把分子相加减，最后约成最简分数。").repeated(30)},
        kHeight);
    // Six drags of 500 units ask for up to 3000, meant to be more than there is to scroll.
    for (int drag = 0; drag < 6; ++drag)
        app.drag({540, 850}, {540, 350});
    app.settle();
    const auto &window = description->window();
    const auto &introduction = *window.viewPort()->children().back();
    // At the end, the last child's bottom less the scrolled distance equals the window's height,
    // 600.
    EXPECT_NEAR(introduction.bottom() - window.verticalScrollPosition(), kHeight, 1);
}

} // namespace
