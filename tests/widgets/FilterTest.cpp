/*
 * Drives a filter bar with drop-down panels and a three-column subject chooser by taps and drags,
 * and checks the values, labels and close events that follow. Both fixtures load the sample grades
 * before they place their widget, and the expected ids belong to that data. The listener of
 * FilterBar counts CHOSE_OVER and then hides the panel itself, so closings tells how often the bar
 * asked to be closed.
 */
#include "support/AppTest.h"
#include "widgets/BaseScreenArea.h"
#include "widgets/SampleGrades.h"
#include "widgets/VerticalFilterBox.h"

using testing::ElementsAre;
using testing::Optional;

class FilterBar : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        loadSampleGrades();
        bar = place<VerticalFilterBox>({0, 148}, QSizeF(1080, 110));
        bar->on(VerticalFilterBox::CHOSE_OVER, bar.get(), [this] {
            ++closings;
            bar->hideSelect();
        });
    }

    Ref<VerticalFilterBox> bar;
    int closings = 0;
};

TEST_F(FilterBar, StartsWithEverythingAndTakesAPresetSilently) {
    EXPECT_THAT(app.texts(), ElementsAre("全部", "全部", "最新"));
    EXPECT_FALSE(bar->values().gradeIds);

    // A preset changes values and labels but raises no CHOSE_OVER. The group alone is enough to
    // yield the ids of its three grades.
    bar->init({.bigGroup = "初中", .sortType = 1});

    EXPECT_THAT(app.texts(), ElementsAre("初中", "全部", "最热"));
    EXPECT_THAT(bar->values().gradeIds, Optional(ElementsAre(20, 21, 22)));
    EXPECT_EQ(bar->values().sortType, 1);
    EXPECT_EQ(closings, 0);
}

TEST_F(FilterBar, NarrowsDownToASubjectWhichReopeningClears) {
    app.tapNamed(VerticalFilterBox::GRADE);
    app.tap("小学");
    EXPECT_THAT(bar->values().gradeIds, Optional(ElementsAre(14, 15, 16, 17, 18, 19)));
    app.tap("二年级");
    EXPECT_EQ(closings, 0);
    app.tap("数学");
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(bar->values().subjectId, 152);
    EXPECT_THAT(app.texts(), ElementsAre("小学", "全部", "最新"));

    // Reopening keeps the grade (id 15) but drops the subject, so subjectId goes from 152 back to
    // -1 while the subject column is on show again.
    app.tapNamed(VerticalFilterBox::GRADE);
    EXPECT_TRUE(app.shows("数学"));
    EXPECT_THAT(bar->values().gradeIds, Optional(ElementsAre(15)));
    EXPECT_EQ(bar->values().subjectId, -1);

    // The bar ends at 148 + 110 = 258, so y = 310 falls in the first row of the panel below it,
    // and x = 140 in the left column.
    app.tapAt({140, 310}); // "全部"
    EXPECT_FALSE(bar->values().gradeIds);
    EXPECT_FALSE(app.shows("数学"));
}

TEST_F(FilterBar, LongGradeColumnScrollsAtEveryOpeningWithoutChoosing) {
    for (int opening = 0; opening < 2; ++opening) {
        app.tapNamed(VerticalFilterBox::GRADE);
        EXPECT_FALSE(app.shows("高考"));
        app.drag({450, 1400}, {450, 700});
        EXPECT_TRUE(app.shows("高考"));
        EXPECT_FALSE(bar->values().gradeIds);
        // A second tap on the same button closes the panel and counts as a closing, so two rounds
        // make 2. The last row must be out of sight again in round two: an opening starts from the
        // top.
        app.tapNamed(VerticalFilterBox::GRADE);
    }
    EXPECT_EQ(closings, 2);
}

TEST_F(FilterBar, ClosesOnANewChoiceOrTheDimmerOnly) {
    app.tapNamed(VerticalFilterBox::GRADE);
    app.tapAt({850, 1200}); // the empty subject column
    app.tapNamed(VerticalFilterBox::PAY);
    app.tapAt({540, 310}); // the chosen row
    EXPECT_FALSE(app.shows("小学"));
    EXPECT_EQ(closings, 0);

    app.tap("收费");
    EXPECT_EQ(bar->values().payType, 2);
    EXPECT_EQ(closings, 1);

    app.tapNamed(VerticalFilterBox::SORT);
    app.tapAt({540, 1500});
    EXPECT_EQ(closings, 2);
    EXPECT_THAT(app.texts(), ElementsAre("全部", "收费", "最新"));
}

TEST_F(FilterBar, ARowIsChosenOnlyByAReleaseOnItself) {
    const QPointF free(540, 423);
    for (const QPointF release : {QPointF(540, 533) /* "收费" */, QPointF(540, 1400) /* the dimmer */}) {
        app.tapNamed(VerticalFilterBox::PAY);
        app.drag(free, release);
        EXPECT_EQ(bar->values().payType, 0) << release.y();
        EXPECT_EQ(closings, 0) << release.y();
        app.tapNamed(VerticalFilterBox::PAY);
        // The tap above closes the panel that the drag left open, which adds one; without the
        // reset the next round would start from 1.
        closings = 0;
    }
    app.tapNamed(VerticalFilterBox::PAY);
    app.drag(free, free + QPointF(200, 0));
    EXPECT_EQ(bar->values().payType, 1);
}

TEST_F(FilterBar, TakesItsOpenPanelAlongWhenItLeaves) {
    app.tapNamed(VerticalFilterBox::PAY);
    bar->removeFromParent();

    EXPECT_FALSE(app.shows("免费"));
    EXPECT_EQ(closings, 0);
}

class SubjectChooser : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        loadSampleGrades();
        chooser = place<BaseScreenArea>({0, 150});
    }

    Ref<BaseScreenArea> chooser;
};

TEST_F(SubjectChooser, AChoiceRestartsTheColumnsToItsRight) {
    EXPECT_EQ(chooser->subjectId(), 141);
    app.drag({450, 900}, {450, 400});
    EXPECT_EQ(chooser->subjectId(), 141);

    // Going back a level resets the columns to its right: after 212 for the subject, the grade
    // gives 211 again and the group 201.
    for (const auto &[row, subjectId] :
         {std::pair{"初中", 201}, {"初二", 211}, {"数学", 212}, {"初二", 211}, {"初中", 201}, {"全部", 141}}) {
        app.tap(row);
        EXPECT_EQ(chooser->subjectId(), subjectId) << row;
    }
    EXPECT_TRUE(app.shows("一年级"));
}

TEST_F(SubjectChooser, APressThatTurnsIntoADragChoosesNothingEvenInAColumnThatFits) {
    int closes = 0;
    chooser->on(BaseScreenArea::CLOSE, chooser.get(), [&] { ++closes; });
    app.drag({140, 425}, {140, 725}); // from "初中" down over the dim
    EXPECT_EQ(chooser->subjectId(), 141);
    EXPECT_TRUE(app.shows("一年级"));
    EXPECT_EQ(closes, 0);
}

TEST_F(SubjectChooser, OnlyTheDimClosesIt) {
    int closes = 0;
    chooser->on(BaseScreenArea::CLOSE, chooser.get(), [&] { ++closes; });

    app.tapAt({140, 900});
    app.tap("数学");
    EXPECT_EQ(closes, 0);
    app.tapAt({540, 1400});
    EXPECT_EQ(closes, 1);
}
