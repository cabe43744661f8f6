#include "support/AppTest.h"
#include "teachers/DemandLesson.h"
#include "teachers/LessonList.h"
#include "widgets/RecycledList.h"

namespace {

class LessonRows : public AppTest {
protected:
    template <class Row>
    void showRow(const Value &record) {
        list = place<RecycledList>({}, ListOptions{.size = {1080, 1920}, .makeRow = make<Row>, .tolerantTaps = true});
        list->on(RecycledList::LIST_CLICK, list.get(), [this] { ++taps; });
        list->setRecords({record});
    }

    [[nodiscard]] bool isTap(QPointF travel) {
        const QPointF from(500, 120);
        app.drag(from, from + travel);
        return std::exchange(taps, 0) == 1;
    }

    Ref<RecycledList> list;
    int taps = 0;
};

Value liveLesson() {
    return Value::record({{"startTime", Clock::wallMs() + 60'000}});
}

TEST_F(LessonRows, LiveRowCutsItsNameAndKeepsItsFirstStatus) {
    const auto lesson = liveLesson();
    lesson.set("examName", QString(30, u'课'));
    lesson.set("classSize", 30);
    lesson.set("appointSize", 12);
    showRow<LessonList>(lesson);
    EXPECT_THAT(app.texts(), testing::IsSupersetOf(
                                 QStringList{QString(15, u'课') + "...", "新老师", "18/30", "3月15日 10:01", "免费"}));

    app.advance(2min);
    list->redraw();
    EXPECT_TRUE(app.shows("免费"));
    LessonList::forgetStatus(lesson);
    list->redraw();
    EXPECT_TRUE(app.shows("上课中"));
}

TEST_F(LessonRows, LiveRowForgivesALooseTap) {
    showRow<LessonList>(liveLesson());
    EXPECT_TRUE(isTap({60, 80}));
    EXPECT_FALSE(isTap({0, 110}));
    EXPECT_FALSE(isTap({300, 0}));
}

TEST_F(LessonRows, OnDemandRowWantsASteadyTap) {
    showRow<DemandLesson>(Value::record({{"lessonName", "通分"}}));
    EXPECT_TRUE(isTap({6, 6}));
    EXPECT_FALSE(isTap({0, 14}));
    EXPECT_FALSE(isTap({14, 0}));
}

} // namespace
