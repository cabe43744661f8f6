/*
 * Drives the list of booked lessons through the app: tests book seats on the test service, tap
 * their way to the list and check its texts, colours, places and requests. The fixture logs the
 * student in first, so a test changes bookings afterwards, then opens, pulls or reopens the list
 * to see what is read again. MyAppointData::dataList and the lesson ids in ClientDataManager are
 * shared state that outlives the view, and tests read or set them directly. Request "2200" fetches
 * the list, so its count tells a fresh fetch from rows already held.
 */
#include "core/base/ClearCache.h"
#include "core/base/ClientDataManager.h"
#include "core/base/Comm.h"
#include "core/base/CommDisplay.h"
#include "core/base/qorin.h"
#include "core/session/MyOrderedLessonData.h"
#include "core/shell/NavManager.h"
#include "lessons/MyAppointData.h"
#include "support/Journey.h"
#include "support/Lists.h"
#include "support/MeTabTaps.h"
#include "widgets/HeadPicture.h"
#include "widgets/RefIcon.h"

using standin::Fault;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BookedList : public Journey {
protected:
    BookedList() { app.logIn(sample::student); }

    void open() { tapThroughMeTab(app, {"我的课程"}); }
    void search(const QString &text) {
        app.tapNamed("search");
        app.type(text);
    }
    void pull() { app.drag({540, 400}, {540, 1000}); }
    // Writes to both sides, because no booking request is sent here: the school's bookings decide
    // what the service lists, and AddLesson puts the id among the client's newly ordered lessons,
    // which bring the new mark. With one side left out, the row or its mark would be missing.
    void book(int lessonId) {
        service.school().student(sample::student)->bookings.insert(lessonId);
        MyOrderedLessonData::AddLesson(lessonId);
    }
    // Of the label on show with this text.
    [[nodiscard]] static QRgb colorOf(const QString &text) {
        // Takes the first label whose whole text is equal and that is really on show, so hidden
        // labels with the same text are passed over.
        for (const auto &node : ViewManager::top()->subtree()) {
            const auto *label = dynamic_cast<const TextField *>(node.get());
            if (label && label->text() == text && label->isVisible() && label->onStage())
                return label->format().color;
        }
        // As a QRgb this is blue 1 with alpha 0, which equals no opaque colour, so a label that is
        // not found fails the comparison.
        return 1;
    }
};

} // namespace

TEST_F(BookedList, SearchAndRefreshKeepTheNewMarks) {
    book(sample::freeLesson);
    book(sample::paidLesson);
    open();
    EXPECT_TRUE(app.shows("上课中"));
    EXPECT_TRUE(app.shows("免费"));
    EXPECT_TRUE(app.shows("￥15.00"));
    EXPECT_TRUE(app.showsNamed("newMark"));
    app.shot("booked-list");

    search("水循环");
    EXPECT_FALSE(app.shows(sample::freeLesson.name));
    app.shot("booked-search");
    app.key(Qt::Key_Return);
    EXPECT_TRUE(app.shows(sample::bookedLesson.name));
    EXPECT_FALSE(app.shows(sample::freeLesson.name));
    // Still the one request from open(): the search works on rows the client already holds.
    EXPECT_EQ(service.count("2200"), 1);

    pull();
    EXPECT_EQ(service.lastBody("2200")["teacher"], "");
    // The lesson that the search had hidden is back, so a pull also ends the search.
    EXPECT_TRUE(app.shows(sample::freeLesson.name));
    EXPECT_THAT(ClientDataManager::getOrderLessonData(), ElementsAre(sample::freeLesson.id, sample::paidLesson.id));

    app.tap(sample::freeLesson.name);
    EXPECT_EQ(app.screen(), "LessonDetailsView");
    // Opening a detail takes that one id out of the new ones. The paid lesson's id stays, which is
    // why a mark is still on show after the free lesson is cancelled below.
    EXPECT_THAT(ClientDataManager::getOrderLessonData(), ElementsAre(sample::paidLesson.id));
    app.tap("已预约");
    app.tap("取消预约");
    EXPECT_EQ(app.screen(), "MyAppointViewList");
    EXPECT_FALSE(app.shows(sample::freeLesson.name));
    EXPECT_TRUE(app.showsNamed("newMark"));
}

TEST_F(BookedList, RowsKeepTheirFirstLookUntilTheListIsBuiltAgain) {
    const QString name = sample::bookedPaidLesson.name;
    // The start lies 20 s ahead, and the 30 s advanced below put it about 10 s into the past. The
    // row still shows its price and first colour after a visit to the detail; the pull builds it
    // again as a running lesson.
    service.school().lesson(sample::bookedPaidLesson)->start = Clock::wallMs() + 20'000;
    book(1029);
    open();
    EXPECT_TRUE(app.shows("￥15.00"));
    // The shortened name is in the text itself: its beginning is kept, its end is replaced by
    // dots.
    EXPECT_TRUE(std::ranges::any_of(app.texts(), [](const QString &text) {
        return text.startsWith("议论文的立意") && text.endsWith("...") && !text.contains("完整训练");
    }));
    app.shot("booked-list-cut");

    app.advance(30s);
    app.tap(name);
    app.tapNamed("back");
    EXPECT_TRUE(app.shows("￥15.00"));
    EXPECT_EQ(colorOf(name), StyleConfig::C4);

    pull();
    EXPECT_TRUE(app.shows("上课中"));
    EXPECT_EQ(colorOf(name), StyleConfig::C2);
    EXPECT_EQ(colorOf("上课中"), StyleConfig::C10);
}

TEST_F(BookedList, ReplyAfterACancellationShowsTheListFromItsTop) {
    // Ids 1013 to 1024 make twelve more rows, enough for the list to scroll.
    for (int id = 1013; id < 1025; ++id)
        book(id);
    open();
    app.scrollTo("看图写话");
    // This lesson is on show at the top of the list. Its absence here and its return after the
    // cancellation prove that the list went back up.
    EXPECT_FALSE(app.shows(sample::currentClass.name));
    app.tap("看图写话");
    app.tap("已预约");
    app.tap("取消预约");
    EXPECT_EQ(app.screen(), "MyAppointViewList");
    EXPECT_FALSE(app.shows("看图写话"));
    EXPECT_TRUE(app.shows(sample::currentClass.name));
}

TEST_F(BookedList, ReopensAtItsPlaceAndAsksOnlyAfterAChange) {
    for (int id = 1013; id < 1025; ++id)
        book(id);
    open();
    app.drag({540, 1600}, {540, 900}, 2s);
    const auto seen = app.texts();
    EXPECT_FALSE(app.shows(sample::currentClass.name));
    // The number is the total of fetches so far. The first reopening adds none to the one of the
    // first open(); the second finds dataList emptied and adds one, which makes 2. Equal texts
    // mean that the list stands at the same place both times.
    for (const int requests : {1, 2}) {
        app.tapNamed("back");
        EXPECT_TRUE(NavManager::isShown());
        if (requests == 2)
            MyAppointData::dataList.clear();
        open();
        EXPECT_THAT(app.texts(), testing::UnorderedElementsAreArray(seen));
        EXPECT_EQ(service.count("2200"), requests);
    }

    ClearCache::clear();
    app.swapTo("NoLoginInfoView");
    // Checked after the view has been left, so rows written back on leaving would show up here.
    EXPECT_THAT(MyAppointData::dataList, IsEmpty());
}

TEST_F(BookedList, EmptyListSaysWhyAndLeadsToTheTimetable) {
    // The id goes to the client's notes alone, with no booking made for it, and opening the list
    // clears it out.
    ClientDataManager::addOrderLessonData(sample::pastLesson);
    open();
    EXPECT_THAT(ClientDataManager::getOrderLessonData(), IsEmpty());
    search("没有这门课");
    app.key(Qt::Key_Return);
    EXPECT_TRUE(app.shows("没有找到相关课程"));

    // Emptied on the service alone, so the other message can appear only once the pull has fetched
    // the list again.
    service.school().student(sample::student)->bookings.clear();
    pull();
    EXPECT_TRUE(app.shows("这里还没有课程"));
    app.shot("booked-empty");
    app.tap("去选课");
    EXPECT_THAT(app.screens(), ElementsAre("LessonView"));
    EXPECT_TRUE(NavManager::isShown());
}

// The row's numbers are those of the design's own screen, on which nothing is counter-scaled.
class BookedRow : public Journey {
protected:
    BookedRow() {
        app.useDevice(Device::Profile::Android, {1080, 1920});
        app.logIn(sample::student);
    }
};

TEST_F(BookedRow, ItsLinesStandBesideTheHead) {
    tapThroughMeTab(app, {"我的课程"});
    // Maps a node's box to global coordinates and then back through the inverse of ViewSp's
    // transform, so any scale or offset of ViewSp itself drops out of the numbers.
    const auto place = [](const Node &node) {
        return qorin::ViewSp->globalTransform().inverted().mapRect(node.globalTransform().mapRect(node.localBounds()));
    };
    const auto label = [&](const QString &text) {
        for (const auto &node : ViewManager::top()->subtree()) {
            if (const auto *field = dynamic_cast<const TextField *>(node.get()); field && field->text() == text)
                return place(*node);
        }
        // The failure is recorded without stopping the test, and the empty rectangle then fails
        // the checks that follow.
        ADD_FAILURE() << text.toStdString();
        return QRectF();
    };
    const auto name = label(sample::bookedLesson.name);
    // Rows are measured from the name, which sits 36 below the row's top. The head is expected at
    // 41, so 5 below the top of the name.
    const auto row = name.top() - 36;
    QRectF head;
    for (const auto &node : ViewManager::top()->subtree()) {
        // Each row has its own head, so only one within 30 of the expected height is taken. With
        // none there, head stays empty and the comparison fails.
        if (const auto *picture = dynamic_cast<const HeadPicture *>(node.get());
            picture && std::abs(place(*picture).top() - row - 41) < 30)
            head = place(*picture);
    }
    EXPECT_EQ(head, QRectF(32, row + 41, 170, 170));
    EXPECT_NEAR(name.left(), 230, 0.01);
    const auto start =
        label(Comm::timeToStr(service.school().lesson(sample::bookedLesson)->start, Comm::TimeForm::DayTime));
    EXPECT_NEAR(start.left(), 263, 0.01);
    EXPECT_NEAR(start.bottom(), head.bottom(), 0.5);
}

TEST_F(BookedList, IsWhiteUntilTheListIsShown) {
    // The reply is held back until release(), which leaves the view open without its rows for the
    // first colour check.
    service.failNext("2200", Fault::hang());
    open();
    EXPECT_EQ(app.colorAt({100, 1800}), StyleConfig::C0 & RGB_MASK);
    service.release();
    app.settle();
    ASSERT_TRUE(app.shows(sample::bookedLesson.name));
    EXPECT_EQ(app.colorAt({100, 1800}), StyleConfig::C6 & RGB_MASK);
}

TEST_F(BookedList, SurvivesFailuresAndThinRecords) {
    service.failNext("2200", Fault::refuse(500));
    open();
    app.tap("确定");
    EXPECT_TRUE(app.shows(sample::bookedLesson.name));

    // A failure on a pull differs from one on opening: a message comes up and the rows already
    // there stay.
    service.failNext("2200", Fault::refuse(500));
    pull();
    EXPECT_TRUE(app.shows("刷新失败，网络不可用！"));
    EXPECT_TRUE(app.shows(sample::bookedLesson.name));

    // The record has just an id and a price, and the 7 is no record at all. The missing fields get
    // their placeholder texts, and the odd entry must not keep the row from showing.
    const auto thin = Value::record({{"id", sample::bookedLesson.id}, {"price", "0.00"}});
    service.failNext("2200", Fault::answer(standin::successData({{"list", Value::list({thin, 7})}})));
    pull();
    for (const auto *text : {"暂无名字", "老师姓名", "--", "￥0.00"})
        EXPECT_TRUE(app.shows(text));
}

// However far the student pulls, the indicator keeps coming out from under the top bar and letting go refreshes.
TEST_F(BookedList, ALongPullRefreshesAtTheRelease) {
    open();
    app.press({540, 300});
    app.moveTo({540, 600});
    // Kept in a variable because icon is an iterator into it and is used further down.
    const auto nodes = ViewManager::top()->subtree();
    const auto icon = std::ranges::find_if(nodes, [](const auto &node) { return dynamic_cast<RefIcon *>(node.get()); });
    ASSERT_NE(icon, nodes.end());
    const qreal p = listOnShow().scroll().verticalScrollPosition();
    ASSERT_LT(p, 0);
    // The position is negative while the list is pulled past its top. At p = -100 the icon would
    // stand at 150 + 100 - 200 = 50, so it comes down one for one with the pull.
    EXPECT_DOUBLE_EQ(Comm::PosToStageY(**icon), 150 - p - 200);
    app.moveTo({540, 1800}, 1s);
    app.release();
    EXPECT_TRUE(app.showsNamed("refSp"));
    app.advance(1s);
    EXPECT_EQ(service.count("2200"), 2);
}
