// Each list screen's own window, content height and throw, as its screen gives them to the shared list.
#include "classroom/LessonAppointItem.h"
#include "core/base/CommDisplay.h"
#include "core/shell/NavMenu.h"
#include "support/Journey.h"
#include "support/Lists.h"

namespace {

// One row of the table: how to reach a screen from the timetable that shows after the login, and
// what its list must measure there.
struct Screen {
    const char *name;
    std::function<void(StudentDriver &)> open;
    qreal top;
    qreal height;
    qreal overWindow;      // how much taller than the window a short list is drawn
    qreal emptyOverWindow; // and one without records
    bool fastRun;
};

void push(StudentDriver &app, const char *modName, Value param = {}) {
    app.push(modName, std::move(param));
}

class ListLayout : public Journey {};

TEST_F(ListLayout, EachScreenGivesItsListItsOwnNumbers) {
    // The timetable's window ends above the menu, so its height is what remains of 1920 after the
    // top and the menu. The on-demand list runs to the bottom edge: 258 + 1662 = 1920.
    const Screen screens[] = {
        {"live timetable", [](auto &) {}, 150, 1920 - 150 - NavMenu::kHeight, 1, 5, true},
        {"on-demand list",
         [](auto &app) {
             app.tap("点播");
             app.tapNamed("primaryschool");
         },
         258, 1662, 20, 30, true},
        {"history", [](auto &app) { push(app, "DemandHistoryListView"); }, 259, 1661, 1, 2, false},
        {"collection", [](auto &app) { push(app, "CollectionLessonView"); }, 259, 1661, 1, 2, false},
        {"booked lessons", [](auto &app) { push(app, "MyAppointViewList"); }, 149, 1771, 1, 1, false},
        {"followed teachers", [](auto &app) { push(app, "LikeTeacherView"); }, 151, 1770, 2, 2, false},
        {"teacher's lessons",
         [](auto &app) {
             push(app, "AppointLessonView", Value::record({{"account", sample::teacher.account}}));
         },
         150, 1770, 20, 20, false},
        {"messages", [](auto &app) { push(app, "MyMessageView"); }, 150, 1770, 2, 2, false},
    };
    app.logIn(sample::student);
    for (const auto &screen : screens) {
        SCOPED_TRACE(screen.name);
        screen.open(app);
        auto &list = listOnShow();
        EXPECT_DOUBLE_EQ(Comm::PosToStageY(list), screen.top);
        EXPECT_DOUBLE_EQ(list.height(), screen.height);
        EXPECT_EQ(list.scroll()._fastRun, screen.fastRun);
        // Read anew on each call, because setRecords changes the height of the content.
        const auto content = [&list] { return list.scroll().viewPort()->height(); };
        // This has to stop the test, since front() on an empty list is undefined.
        ASSERT_FALSE(list.records().empty());
        list.setRecords({list.records().front()});
        EXPECT_DOUBLE_EQ(content(), list.height() + screen.overWindow);
        list.setRecords({});
        EXPECT_DOUBLE_EQ(content(), list.height() + screen.emptyOverWindow);
        // LessonView is the root from which the next row starts, so only a page above it is
        // closed.
        if (ViewManager::top()->name() != "LessonView")
            app.tapNamed("back");
    }
}

// The classes tab leaves room below its last lesson, and its short flings stop soon.
TEST_F(ListLayout, TheClassesTabEndsItsLessonsWithRoomToSpare) {
    app.logIn(sample::student);
    app.swapTo("ClassView");
    auto &list = listOnShow();
    EXPECT_FALSE(list.scroll()._fastRun);
    ASSERT_FALSE(list.records().empty());
    list.setRecords({list.records().front()});
    EXPECT_DOUBLE_EQ(list.scroll().viewPort()->height(), list.height() + 10);
    const auto lesson = list.records().front();
    // Thirty lessons outgrow the window, so the height now comes from the rows plus the 10 of
    // room; with a single lesson it came from the window plus 10.
    list.setRecords(Value::Items(30, lesson));
    EXPECT_DOUBLE_EQ(list.scroll().viewPort()->height(), 30 * LessonAppointItem::heightOf(lesson) + 10);
}

} // namespace
