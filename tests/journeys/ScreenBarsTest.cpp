// The bars and boxes that many screens share, with each screen's own numbers.
#include "core/base/AppConfig.h"
#include "core/base/qorin.h"
#include "core/session/MyOrderedLessonData.h"
#include "lessons/DetailBar.h"
#include "lessons/LessonRecord.h"
#include "platform/display/InputField.h"
#include "review/ReviewPlayer.h"
#include "standin/school/Records.h"
#include "support/AccountJourney.h"
#include "support/InClass.h"
#include "widgets/ActionSheet.h"
#include "widgets/BaseBtn.h"
#include "widgets/TopBar.h"

namespace {

// Returns the first node of type T, in tree order, that is on the stage, or nullptr. The default
// argument is evaluated at each call, so it means the view that is on top at that moment.
template <class T>
T *onShow(Node &within = *ViewManager::top()) {
    for (const auto &node : within.subtree()) {
        if (auto *const found = dynamic_cast<T *>(node.get()); found && found->onStage())
            return found;
    }
    return nullptr;
}

class ScreenBars : public AccountJourney {
protected:
    // On the design screen a unit is a pixel, so that a line's rows can be told apart.
    ScreenBars() {
        // The device is set before the login, so that the screens are laid out for this size from
        // the beginning.
        app.useDevice(Device::Profile::Android, {1080, 1920});
        app.logIn(sample::student);
    }

    void open(const QString &screen, const Value &param = {}) {
        NavManager::pushOverBar(screen, param);
        app.settle();
    }
    // Takes the record as the service would send it and prepares it for the detail view with the
    // given show type, since the tests open that view directly and not from a list.
    Value lessonRecord(int lessonId, const QString &showType = LessonRecord::SHOW_APPOINTFRIST) {
        LessonRecord record(standin::lessonRecord(service.school(), *service.school().lesson(lessonId)));
        record.prepareDetail({.showType = showType});
        return record.value();
    }
    // Built for the logged-in student. The guests' test passes no student in the same place.
    Value demandItem(int lessonId) {
        auto &school = service.school();
        return standin::demandRecord(school, *school.demandLesson(lessonId), school.student(sample::student));
    }
    Value pastLessonRecord() {
        auto &school = service.school();
        return standin::bookedLessonRecord(school, *school.lesson(sample::pastLesson),
                                           *school.student(sample::student));
    }
};

// What a row leaves out keeps its default: {148, 1, true} asks for a line at 148 of width 1 and a
// bold title, and leaves margin and title width unchecked.
struct BarLook {
    qreal lineTop = 0;
    qreal lineWidth = 0; // 0: no line
    bool bold = false;
    // Optional because 0 is a margin in its own right, which the classroom's bar has.
    std::optional<qreal> edgeMargin; // of the item furthest right
    qreal titleWidth = 0;            // 0: the room that the items leave
};

// The tops of the buttons of the sheet on show, in screen units, from the top.
std::vector<qreal> buttonTops() {
    // Without a sheet the result is empty, so a comparison fails instead of crashing. The order is
    // that of the tree and is not sorted, which the expected lists have to follow.
    std::vector<qreal> tops;
    if (auto *const sheet = onShow<ActionSheet>()) {
        for (const auto &node : sheet->subtree()) {
            if (dynamic_cast<const BaseBtn *>(node.get()))
                tops.push_back(sheet->globalToLocal(node->localToGlobal({})).y());
        }
    }
    return tops;
}

// Where the screen on show, or a bar over it, takes typed text, in screen units.
std::vector<QRectF> fieldAreas() {
    std::vector<QRectF> areas;
    auto nodes = ViewManager::top()->subtree();
    // Typing bars live under InputSp and not in the view on top, so both trees are searched.
    std::ranges::copy(qorin::InputSp->subtree(), std::back_inserter(nodes));
    for (const auto &node : nodes) {
        if (dynamic_cast<const InputField *>(node.get()) && node->isVisible()) {
            // Bounds are given in the parent's coordinates, hence the conversion starts from the
            // parent. Both corners are converted, so any scaling on the way shows in the size as
            // well.
            const auto corner = [&](QPointF point) {
                return qorin::ViewSp->globalToLocal(node->parent()->localToGlobal(point));
            };
            areas.push_back(QRectF(corner(node->bounds().topLeft()), corner(node->bounds().bottomRight())));
        }
    }
    return areas;
}

void expectLook(const TopBar &bar, const BarLook &look) {
    // A bar without a line is expected to report top 0 and height 0, whatever lineTop says.
    EXPECT_EQ(bar.line().top(), look.lineWidth > 0 ? look.lineTop : 0);
    EXPECT_EQ(bar.line().height(), look.lineWidth);
    EXPECT_EQ(bar.title().format().bold, look.bold);
    if (look.edgeMargin) {
        // Finds the right edge of the visible item that reaches furthest, leaving out title and
        // back button. In a bar 1080 wide an item that ends at 1048 has a margin of 32.
        qreal reach = 0;
        for (const auto &item : bar.children()) {
            if (item.get() != &bar.title() && item != bar.backButton() && item->isVisible())
                reach = std::max(reach, item->bounds().right());
        }
        EXPECT_DOUBLE_EQ(bar.width() - reach, *look.edgeMargin);
    }
    if (look.titleWidth > 0) {
        EXPECT_DOUBLE_EQ(bar.title().width(), look.titleWidth);
        // The title must be centred on the whole bar, not between its items: 540 wide in a bar of
        // 1080, it starts at 270.
        EXPECT_DOUBLE_EQ(bar.title().x() + look.titleWidth / 2, bar.width() / 2);
    }
}

} // namespace

TEST_F(ScreenBars, EachTopBarHasItsScreensLineTitleAndMargins) {
    const Value teacher = Value::record({{"account", sample::teacher.account}});
    // Each row holds the screen's name, the parameters it opens with and the look expected of its
    // bar.
    const std::tuple<QString, Value, BarLook> rows[] = {
        {"LessonDetailsView", lessonRecord(sample::freeLesson), {148, 1, true}},
        {"ScreenView", {}, {148, 1, true, 32}},
        {"SureSubmitAnswerView", {}, {149, 1, true}},
        {"MyAppointViewList", {}, {148, 1, false, 50}},
        {"TeacherDetailsView", teacher, {150, 1, false}},
        {"AppointLessonView", teacher, {148, 2, true}},
        {"LikeTeacherView", {}, {148, 2, true, 32}},
        {"ScreenTeacherView", {}, {148, 2, true, 32}},
        {"SetInfoView", {}, {148, 2, false}},
        {"MyCoinView", {}, {148, 2, false}},
        {"SetBindPhoneView", {}, {148, 2, true}},
        {"DemandListView", {}, {0, 0, false}},
        {"ReviewLesson", pastLessonRecord(), {148, 1, false, 30, 540}},
        {"ReviewPlayer", ReviewPlayer::Options{.examName = "分数", .score = 87.5}.toParam(), {148, 2, false, 30, 1536}},
    };
    for (const auto &[screen, param, look] : rows) {
        SCOPED_TRACE(screen.toStdString());
        open(screen, param);
        const auto *bar = onShow<TopBar>();
        // A failed ASSERT leaves the whole test, so the rows after it are not tried. A failed
        // EXPECT in expectLook lets the loop go on.
        ASSERT_TRUE(bar);
        expectLook(*bar, look);
        // Goes back before the next row, so that the screens do not pile up and onShow finds the
        // bar of the new one.
        app.tapNamed("back");
        app.settle();
    }
}

TEST_F(ScreenBars, EachSheetStandsWhereItsScreenPutsIt) {
    // The booking is entered both with the service and in the client's own list, so that the
    // lesson's button reads "已预约", which the last row taps.
    service.school().student(sample::student)->bookings.insert(sample::freeLesson);
    MyOrderedLessonData::AddLesson(sample::freeLesson);
    const std::tuple<QString, Value, QString, std::vector<qreal>> rows[] = {
        {"NoPhoneView", {}, AppConfig::FIND_PASSWORD_TEL, {1490, 1630, 1780}},
        {"CompanyInfoView", Value::record(), "电话", {1479, 1620, 1770}},
        {"TipsView", {}, "拨打客服热线", {1479, 1620, 1770}},
        {"LessonDetailsView", lessonRecord(sample::freeLesson), "已预约", {1630, 1780}},
    };
    for (const auto &[screen, param, opener, tops] : rows) {
        SCOPED_TRACE(screen.toStdString());
        open(screen, param);
        app.tap(opener);
        app.settle();
        EXPECT_EQ(buttonTops(), tops);
        // The sheet is taken down directly instead of by one of its buttons, whose action would
        // run. Only then is the back button of the screen tapped.
        ActionSheet::remove(*ViewManager::top());
        app.tapNamed("back");
        app.settle();
    }
}

TEST_F(ScreenBars, EachBoxTakesTextWhereItsScreenPutsIt) {
    // The second entry names a button to tap first, for a screen whose field appears only in a
    // bar. A top of 0 means that neither top nor height is compared: {100, 0, 520, 105} checks
    // just the left edge 100 and the width 520.
    const std::tuple<QString, QString, std::vector<QRectF>> rows[] = {
        {"SetBindPhoneView", "", {{100, 0, 520, 105}, {100, 0, 880, 105}}},
        {"SetRealNameView", "", {{40, 150, 1000, 105}}},
        {"FeedBackView", "", {{100, 315, 880, 350}, {100, 855, 880, 190}}},
        {"MyAppointViewList", "search", {{120, 22.5, 740, 105}}},
    };
    for (const auto &[screen, opener, areas] : rows) {
        SCOPED_TRACE(screen.toStdString());
        open(screen);
        if (!opener.isEmpty())
            app.tapNamed(opener);
        app.settle();
        const auto shown = fieldAreas();
        // The counts must agree before the loop uses one index for both lists.
        ASSERT_EQ(shown.size(), areas.size());
        for (std::size_t i = 0; i < areas.size(); ++i) {
            EXPECT_NEAR(shown[i].left(), areas[i].left(), 0.5) << i;
            EXPECT_NEAR(shown[i].width(), areas[i].width(), 0.5) << i;
            if (areas[i].top() > 0) {
                EXPECT_NEAR(shown[i].top(), areas[i].top(), 0.5) << i;
                EXPECT_NEAR(shown[i].height(), areas[i].height(), 0.5) << i;
            }
        }
        if (!opener.isEmpty())
            app.tapAt({540, 1500}); // closes the bar
        app.tapNamed("back");
        app.settle();
    }

    open("RegView");
    std::vector<QSizeF> eyes;
    for (const auto &node : ViewManager::top()->subtree()) {
        if (node->name() == "reveal")
            eyes.push_back(node->bounds().size());
    }
    // Comparing whole lists checks the number too: there must be exactly one such node, 110 by
    // 110.
    EXPECT_EQ(eyes, std::vector{QSizeF(110, 110)});
}

// The bar at the bottom: its height, how many of its top rows are lines, what shows at its left and where the main
// button starts.
struct DetailLook {
    qreal height;
    int lineRows;
    QRgb left;
    qreal mainLeft;
};

// Relies on the 1080 by 1920 device set by its callers, where a unit is a pixel. A failed ASSERT
// leaves only this helper, so the caller goes on with its next row.
void expectDetailBar(const AppDriver &app, const DetailLook &look) {
    auto *const bar = onShow<DetailBar>();
    ASSERT_TRUE(bar);
    // The bar must sit on the bottom edge: a height of 140 puts its top at 1780, one of 139 at
    // 1781.
    const qreal top = 1920 - look.height;
    EXPECT_EQ(bar->y(), top);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(app.colorAt({270, top + row}), row < look.lineRows ? StyleConfig::C5 : look.left) << row;
    // Searches inside the bar alone, so that a button elsewhere on the screen is not taken for the
    // main one. It must reach the right edge: starting at 540 it is 540 wide.
    const auto *main = onShow<BaseBtn>(*bar);
    ASSERT_TRUE(main);
    EXPECT_EQ(main->x(), look.mainLeft);
    EXPECT_EQ(main->width(), 1080 - look.mainLeft);
}

TEST_F(ScreenBars, EachDetailBarHasItsScreensHeightLineAndHalves) {
    // The first two rows open the same lesson and differ in the show type, which changes the
    // colour of the left half. The trace names that type to tell them apart.
    const std::tuple<QString, Value, DetailLook> rows[] = {
        {"LessonDetailsView", lessonRecord(sample::freeLesson), {140, 0, StyleConfig::C6, 540}},
        {"LessonDetailsView", lessonRecord(sample::freeLesson, "SHOW_NOTHING"), {140, 0, StyleConfig::C0, 540}},
        {"DemandDetailView", demandItem(sample::freeDemand), {139, 1, StyleConfig::C6, 540}},
    };
    for (const auto &[screen, param, look] : rows) {
        SCOPED_TRACE(screen.toStdString() + " " + param["showType"].toText().toStdString());
        open(screen, param);
        expectDetailBar(app, look);
        app.tapNamed("back");
        app.settle();
    }
}

// Stands outside the fixture because ScreenBars logs a student in, while these views are for
// somebody who has not.
TEST(GuestBars, TheGuestsDetailBarsHaveTheirOwnHalves) {
    StudentRig rig;
    rig.app.useDevice(Device::Profile::Android, {1080, 1920});
    rig.app.startAsGuest();
    auto &school = rig.service.school();
    LessonRecord lesson(standin::lessonRecord(school, *school.lesson(sample::freeLesson)));
    lesson.prepareDetail({});
    // With its main button starting at 0, the lesson's bar has no left half. The colour read at x
    // 270 is then that of the button itself.
    const std::tuple<QString, Value, DetailLook> rows[] = {
        {"NoLoginLessonDetailsView", lesson.value(), {140, 0, StyleConfig::C1, 0}},
        {"NoLoginDemandDetailView",
         standin::demandRecord(school, *school.demandLesson(sample::freeDemand), nullptr),
         {139, 1, StyleConfig::C6, 540}},
    };
    for (const auto &[screen, param, look] : rows) {
        SCOPED_TRACE(screen.toStdString());
        NavManager::pushOverBar(screen, param);
        rig.app.settle();
        expectDetailBar(rig.app, look);
        rig.app.tapNamed("back");
        rig.app.settle();
    }
}

// The classroom's bar ends in its member button, and the member list's in the count, each at its own distance.
TEST(ClassroomBars, KeepTheirOwnTitlesAndMargins) {
    StudentRig rig;
    // The lecture must be with the service before the class is entered.
    InClass::prepareLecture(rig.service);
    InClass::enter(rig.app);
    rig.app.tapAt({1000, 500});
    const auto *classroom = onShow<TopBar>();
    ASSERT_TRUE(classroom);
    // The last 0 is a margin that is checked, as the optional is set: the button touches the bar's
    // right edge.
    expectLook(*classroom, {98, 2, false, 0});
    rig.app.tapNamed("members");
    rig.app.advance(2s);
    ASSERT_TRUE(rig.app.shows("9人"));
    expectLook(*onShow<TopBar>(), {98, 2, true, 50});
    rig.app.tapNamed("back");

    rig.app.tapNamed("message");
    const auto chat = fieldAreas();
    ASSERT_EQ(chat.size(), 1U);
    // The field's corner comes to (483, 951). Position and size are compared exactly here, without
    // the half unit allowed above.
    EXPECT_EQ(chat.front(), QRectF(433 + 50, 690 + 232 + 29, 860, 70));
}
