#include "review/FastReviewLessonList.h"

#include "support/AppTest.h"
#include "widgets/RecycledList.h"

namespace {

class PastLessonRow : public AppTest {
protected:
    void show(Value::Items lessons) {
        // As the past lessons' screen has it: every step of the list ends a press as a tap.
        list = place<RecycledList>({}, ListOptions{.size = {1080, 1920},
                                                   .makeRow = make<FastReviewLessonList>,
                                                   .scrollEndsTaps = ScrollEndsTaps::Always});
        list->on(RecycledList::LIST_CLICK, list.get(), [this](const Value &lesson) { opened << lesson["id"].toInt(); });
        list->setRecords(std::move(lessons));
    }

    Ref<RecycledList> list;
    QList<int> opened;
};

Value lesson(int id, const QString &name) {
    return Value::record({{"id", id}, {"examName", name}, {"price", "12.5"}, {"score", 90}});
}

TEST_F(PastLessonRow, CutsALongNameOnceAndKeepsItOnTheRecord) {
    const auto fits = lesson(1, "分数的加减法");
    const auto tooLong = lesson(2, QString(40, u'课'));
    show({fits, tooLong});
    EXPECT_TRUE(app.shows("分数的加减法"));
    EXPECT_TRUE(app.shows("￥12.50"));
    const auto cut = tooLong["short"].toText();
    ASSERT_TRUE(cut.endsWith("..."));
    EXPECT_TRUE(app.shows(cut));
    // Its first line, less two characters.
    EXPECT_GT(cut.size() - 3, 10);
    EXPECT_LT(cut.size() - 3, 40);
    tooLong.set("examName", "别的名字");
    list->redraw();
    EXPECT_TRUE(app.shows(cut));

    // The teacher's line and the time line end at their boxes, without a mark.
    tooLong.set("teacherName", QString(40, u'师'));
    tooLong.set("score", QString(40, u'9'));
    list->redraw();
    EXPECT_TRUE(app.shows(QString(40, u'师')));
    EXPECT_TRUE(app.shows(QString(40, u'9')));
    EXPECT_FALSE(app.shows("…"));
}

TEST_F(PastLessonRow, AnyStepOfTheListEndsATapAndTheHighlightStaysUntilTheRelease) {
    show({lesson(1, "第一课"), lesson(2, "第二课")});
    const qreal first = app.positionOf("第一课").y();
    const qreal second = app.positionOf("第二课").y();
    const QPointF besideSecond(700, 250 + 15); // on the second row, where nothing of it is drawn
    app.press({900, second});
    app.moveTo({400, second}); // opens the second row
    EXPECT_TRUE(list->isDelAreaOpen(list->records()[1]));
    EXPECT_EQ(app.colorAt(besideSecond), StyleConfig::C7);
    app.release();
    app.settle();
    EXPECT_TRUE(app.shows("删除"));
    EXPECT_EQ(app.colorAt(besideSecond), StyleConfig::C0);
    EXPECT_TRUE(opened.isEmpty());

    // A right swipe on a closed row changes nothing, but its first step is a step of the list.
    app.drag({400, first}, {900, first});
    EXPECT_TRUE(opened.isEmpty());
    app.tapAt({300, first});
    EXPECT_EQ(opened, QList<int>{1});
    EXPECT_TRUE(list->isDelAreaOpen(list->records()[1]));

    app.tapAt({300, second}); // a tap on the open row opens nothing
    EXPECT_EQ(opened.size(), 1);
    app.drag({400, second}, {900, second});
    EXPECT_FALSE(list->isDelAreaOpen(list->records()[1]));

    // The list is held only from a move that keeps within 20 pixels of the press height: the first one still moves it,
    // and a press during which the list moved is no tap.
    app.press({300, first});
    app.moveTo({300, first + 10}, 0ms);
    const qreal held = list->position();
    EXPECT_LT(held, 0);
    app.moveTo({300, first + 16}, 0ms);
    EXPECT_EQ(list->position(), held);
    app.moveTo({300, first + 300});
    EXPECT_LT(list->position(), held);
    app.release();
    app.settle();
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(list->scroll()._canScrollToY);

    // In the edit look a swipe opens nothing and, the list having stepped, ticks nothing; a tap ticks.
    list->setEditing(true);
    app.drag({900, first}, {400, first});
    EXPECT_FALSE(list->isSelected(list->records()[0]));
    EXPECT_FALSE(list->isDelAreaOpen(list->records()[0]));
    app.tapAt({300, first});
    EXPECT_TRUE(list->isSelected(list->records()[0]));
}

} // namespace
