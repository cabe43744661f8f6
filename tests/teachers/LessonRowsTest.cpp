/*
 * Shows one lesson row at a time in a recycled list and checks its texts, its layout and how far a
 * finger may stray before a press stops being a tap. `showRow` builds the list and counts its
 * clicks, and `isTap` drags and reads that count. The memos are shared between fixture and rows,
 * so a test can clear them and redraw to see which texts had been remembered.
 */
#include "support/AppTest.h"
#include "teachers/DemandLesson.h"
#include "teachers/LessonList.h"
#include "widgets/RecycledList.h"

namespace {

class LessonRows : public AppTest {
protected:
    template <class Row>
    void showRow(const Value &record) {
        // Picks the memo that belongs to the row's type. An on-demand row also takes `travel`, so
        // a test must set that before it calls `showRow`.
        const auto makeRow = [this] {
            if constexpr (std::is_same_v<Row, DemandLesson>)
                return make<Row>(std::get<std::shared_ptr<DemandLesson::Memo>>(memos), travel);
            else
                return make<Row>(std::get<std::shared_ptr<typename Row::Memo>>(memos));
        };
        // Scrolling does not end taps in this list, which leaves the row's own limit to decide.
        list = place<RecycledList>(
            {}, ListOptions{.size = {1080, 1920}, .makeRow = makeRow, .scrollEndsTaps = ScrollEndsTaps::Never});
        list->on(RecycledList::LIST_CLICK, list.get(), [this] { ++taps; });
        list->setRecords({record});
    }

    // Taking the count also resets it, so several calls in one test do not add up. The parameter
    // hides the member of the same name.
    [[nodiscard]] bool isTap(QPointF travel) {
        const QPointF from(500, 120);
        app.drag(from, from + travel);
        return std::exchange(taps, 0) == 1;
    }

    Ref<RecycledList> list;
    DemandLesson::Travel travel = DemandLesson::Travel::OfFinger;
    std::tuple<std::shared_ptr<LessonList::Memo>, std::shared_ptr<DemandLesson::Memo>> memos{
        std::make_shared<LessonList::Memo>(), std::make_shared<DemandLesson::Memo>()};
    int taps = 0;
};

// Starts one minute from now, so moving the clock on by two minutes puts the lesson in progress.
Value liveLesson() {
    return Value::record({{"startTime", Clock::wallMs() + 60'000}});
}

TEST_F(LessonRows, LiveRowCutsItsNameAndKeepsItsFirstStatus) {
    const auto lesson = liveLesson();
    lesson.set("examName", QString(30, u'课'));
    lesson.set("classSize", 30);
    lesson.set("appointSize", 12);
    showRow<LessonList>(lesson);
    // The 30 characters are cut to 15 and dots, and 12 of 30 seats taken leave "18/30".
    EXPECT_THAT(app.texts(), testing::IsSupersetOf(
                                 QStringList{QString(15, u'课') + "...", "新老师", "18/30", "3月15日 10:01", "免费"}));

    app.advance(2min);
    // Redrawing alone keeps the remembered status; only clearing the memo has it worked out again.
    list->redraw();
    EXPECT_TRUE(app.shows("免费"));
    std::get<0>(memos)->clear();
    list->redraw();
    EXPECT_TRUE(app.shows("上课中"));
}

TEST_F(LessonRows, LiveRowNamesANewTeacherOnlyWhereTheNameIsMissing) {
    const auto lesson = liveLesson();
    lesson.set("teacherName", "");
    showRow<LessonList>(lesson);
    EXPECT_FALSE(app.shows("新老师")) << "an empty name is shown as it came";
}

TEST_F(LessonRows, LiveRowForgivesALooseTap) {
    showRow<LessonList>(liveLesson());
    // A slanting way of 100 units still passes, while 110 straight down does not.
    EXPECT_TRUE(isTap({60, 80}));
    EXPECT_FALSE(isTap({0, 110}));
    EXPECT_FALSE(isTap({300, 0}));
}

TEST_F(LessonRows, OnDemandRowWantsASteadyTapAndKeepsItsFirstPlayCount) {
    const auto lesson = Value::record({{"lessonName", "通分"}, {"saleSum", 7}});
    showRow<DemandLesson>(lesson);
    EXPECT_TRUE(isTap({6, 6}));
    EXPECT_FALSE(isTap({0, 14}));
    EXPECT_FALSE(isTap({14, 0}));
    // However the finger ends, its furthest way from the press counts.
    app.press({500, 120});
    app.moveTo({514, 120}, 0ms);
    app.release();
    EXPECT_EQ(std::exchange(taps, 0), 0);

    // The list shows this same record, so the change reaches it without new records being set.
    lesson.set("saleSum", 8);
    list->redraw();
    EXPECT_TRUE(app.shows("点播次数:7"));
    std::get<1>(memos)->clear();
    list->redraw();
    EXPECT_TRUE(app.shows("点播次数:8"));
}

TEST_F(LessonRows, OnDemandRowOfOneTeachersListWeighsOnlyTheListsWayUpAndDown) {
    travel = DemandLesson::Travel::OfList;
    showRow<DemandLesson>(Value::record({{"lessonName", "通分"}}));
    // The list moves 8 units here and 12 in the next case, so the limit lies between them.
    EXPECT_TRUE(isTap({0, 16})) << "pulled at the top, the list goes half as far as the finger";
    EXPECT_FALSE(isTap({0, 24}));
    EXPECT_FALSE(isTap({14, 0}));
}

TEST_F(LessonRows, OnDemandRowStacksItsLinesAsDrawn) {
    showRow<DemandLesson>(Value::record(
        {{"lessonName", "通分"}, {"member_id", "T01"}, {"teacherName", "王老师"}, {"price", 0}, {"saleSum", 7}}));
    const qreal title = app.positionOf("通分").y();
    const qreal teacher = app.positionOf("T01  王老师").y();
    const qreal price = app.positionOf("免费").y();
    // Centres of labels 52, 45 and 45 high, 35 and 33 apart, the first 52 from the row's top.
    EXPECT_NEAR(title, 52 + 26, 1);
    // Half the title, the gap and half the teacher's line: 83.5 units between the centres.
    EXPECT_NEAR(teacher - title, 26 + 35 + 22.5, 1);
    EXPECT_NEAR(price - teacher, 22.5 + 33 + 22.5, 1);
}

} // namespace
