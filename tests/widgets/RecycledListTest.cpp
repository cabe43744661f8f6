/*
 * Checks a list that shows many records through few rows: scrolling, taps, pull to refresh,
 * paging, swiping to delete and the edit mode. LessonScreen wires the list's events to a log and
 * does the deleting and the marking as read, while the tests play the server by calling
 * setRecords, appendRecords or one of the failure methods. In Lists, show() replaces the screen
 * with a fresh one, and takeLog() empties the log, so an expectation covers just what happened
 * since the last call. Gestures aim at rows through the position of their titles.
 */
#include "widgets/RecycledList.h"

#include "core/base/CommDisplay.h"
#include "core/base/qorin.h"
#include "support/AppTest.h"
#include "widgets/DeletableRow.h"
#include "widgets/ListEditMode.h"

using namespace StyleConfig;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr qreal kTop = 150;
// Together with kTop this fills a height of 1920. The window holds 7 whole rows and 20 units of
// another: 7 * 250 + 20 = 1770.
constexpr qreal kWindow = 1770;
constexpr qreal kRow = 250;

Value::Items lessons(int from, int to) {
    Value::Items all;
    for (int id = from; id < to; ++id)
        all.push_back(Value::record({{"id", id}}));
    return all;
}

QString title(int id) {
    return QString("第%1课").arg(id);
}

class LessonRow final : public DeletableRow {
public:
    explicit LessonRow(const DeletableOptions &options)
        : DeletableRow({1080, kRow}, options), _name(body().addAt<BaseText>({300, 95}, "", 500, F3, C2)) {}

private:
    void showList() override {
        _name->setText(title(_data["id"].toInt()));
        _name->setColor(_data["read"] ? C4 : C2);
    }
    // Leaves a trace in the record, so that a test can tell from outside whether the row has been
    // told to load its pictures.
    void loadPictures() override { _data.set("hasPicture", true); }

    Ref<BaseText> _name;
};

// A whole list screen. Its requests are noted, and the tests answer them.
class LessonScreen final : public Node {
public:
    LessonScreen(ListOptions options, const DeletableOptions &rowOptions) {
        graphics().fillRect({0, 0, 1080, kTop}, C6);
        options.size = {1080, kWindow};
        // The options are captured by value because the list makes its rows after this
        // constructor's argument may be gone.
        options.makeRow = [rowOptions] { return make<LessonRow>(rowOptions); };
        list = addAt<RecycledList>({0, kTop}, std::move(options));
        list->setEmpty({.text = "还没有课程", .buttonText = "去选课", .onButton = {this, [this] { log << "shop"; }}});
        list->on(RecycledList::LIST_CLICK, this, &LessonScreen::open);
        list->on(RecycledList::REFRESH, this, [this] { log << "refresh"; });
        list->on(RecycledList::NEXT_PAGE, this, [this] { log << QString("page %1").arg(list->count()); });
        // A delete from a swiped row and one from the edit mode end in the same remove(), so both
        // appear in the log in the same form.
        list->on(RecycledList::DEL_CLICK, this, [this](const Value &lesson) { remove({lesson}); });
        add<ListEditMode>(list,
                          EditOptions{.nothingChosen = "没有选中的项!", .onDelete = {this, &LessonScreen::remove}});
    }

    Ref<RecycledList> list;
    QStringList log;

private:
    void open(const Value &lesson) {
        log << "open " + lesson["id"].toText();
        // The mark goes into the record itself and not into the row, so redraw() is needed to
        // bring it to the screen, and it lasts when the row is reused for another record.
        lesson.set("read", 1);
        list->redraw();
    }
    void remove(const Value::Items &chosen) {
        // front() needs at least one record. The edit mode keeps to this by showing its message
        // instead of calling here when nothing is ticked.
        log << QString("delete %1 from %2").arg(chosen.size()).arg(chosen.front()["id"].toInt());
        list->removeRecords(chosen);
    }
};

class Lists : public AppTest {
protected:
    void show(int count, ListOptions options = {}, const DeletableOptions &rowOptions = {}) {
        // Tests call show() several times in a loop; without this the earlier screen would stay on
        // the page and its titles could be found instead of the new ones.
        if (screen)
            screen->removeFromParent();
        screen = place<LessonScreen>({0, 0}, std::move(options), rowOptions);
        list = screen->list.get();
        list->setRecords(lessons(0, count));
    }
    [[nodiscard]] QStringList takeLog() const { return std::exchange(screen->log, {}); }
    [[nodiscard]] qreal yOf(int id) const { return app.positionOf(title(id)).y(); }
    void swipe(int id, qreal dx) { app.drag({950, yOf(id)}, {950 + dx, yOf(id)}, 150ms); }
    // A list pulled past its top follows at half the finger's way, hence the factor of 2:
    // pullDown(200) moves the finger by 400 and the list by 200.
    void pullDown(qreal distance) { app.drag({540, 300}, {540, 300 + 2 * distance}); }
    void dragUp() { app.drag({540, 1500}, {540, 900}); }

    Ref<LessonScreen> screen;
    RecycledList *list = nullptr;
};

TEST_F(Lists, AHandfulOfRowsShowsTheRightRecordsWhereverTheListStands) {
    show(10'000);
    // This position needs the most rows, so the count taken next is the upper bound. 10 units of
    // row 0 are left in view, seven rows take 1750, and the last 10 units show a ninth row; at a
    // multiple of kRow eight are enough.
    list->scrollTo(kRow - 10);
    const int nodes = Node::liveNodes();
    for (const int first : {9000, 3, 5000, 0}) {
        list->scrollTo(first * kRow);
        for (int i = 0; i < 7; ++i)
            EXPECT_NEAR(yOf(first + i), kTop + (i + 0.5) * kRow, 20);
    }
    EXPECT_EQ(Node::liveNodes(), nodes);

    // The second argument is the position to start from: 50 rows down in records 100 to 199 stands
    // number 150. The next call asks for 12500 with ten records, which is brought back to the end,
    // 2500 - 1770 = 730.
    list->setRecords(lessons(100, 200), 50 * kRow);
    EXPECT_LT(yOf(150), kTop + kRow);
    list->setRecords(lessons(0, 10), list->position());
    EXPECT_EQ(list->position(), 10 * kRow - kWindow);
}

TEST_F(Lists, ATapOpensARowButNeitherADragNorThePressThatStopsAGlide) {
    show(100);
    app.tap(title(2));
    EXPECT_THAT(takeLog(), ElementsAre("open 2"));
    app.drag({540, 900}, {540, 780}); // beyond the slop of 20 pixels on the smallest screen
    // A way of 800 units in 150 ms leaves the list gliding after the release, and 200 ms later it
    // is still under way.
    app.press({540, 1500});
    app.moveTo({540, 700}, 150ms);
    app.release();
    Clock::advance(200ms);
    // The fifth row below the topmost one ends at most 1500 units down, so it lies wholly in the
    // window. Its pictures must wait while the list glides and load once the press has stopped it;
    // that press must not open a row, but the next tap does.
    const auto inView = list->records()[size_t(list->position() / kRow) + 5];
    EXPECT_FALSE(inView["hasPicture"]);
    app.tapAt({540, 900});
    EXPECT_TRUE(inView["hasPicture"]);
    EXPECT_THAT(takeLog(), IsEmpty());
    app.tapAt({540, 900});
    EXPECT_EQ(takeLog().size(), 1);
}

// What ends a press on a row as a tap: the list's movement, every step of the scroll, or the row's own limits.
TEST_F(Lists, AListSaysWhichOfItsMovementsEndATap) {
    struct Case {
        ScrollEndsTaps rule;
        QPointF way;
        bool tap;
    };
    // Sideways movement does not scroll a vertical list, so 15 units across leave the tap alone
    // under WhenItMoves but end it under Always. Under Never the row's own limit decides, and 15
    // units are within it.
    const Case cases[] = {
        {ScrollEndsTaps::WhenItMoves, {15, 0}, true}, {ScrollEndsTaps::WhenItMoves, {0, -15}, false},
        {ScrollEndsTaps::Always, {15, 0}, false},     {ScrollEndsTaps::Always, {0, 0}, true},
        {ScrollEndsTaps::Never, {0, -15}, true},
    };
    for (const auto &[rule, way, tap] : cases) {
        SCOPED_TRACE(testing::Message() << int(rule) << " " << way.x() << "," << way.y());
        show(30, {.scrollEndsTaps = rule}, {.swipe = SwipeStyle::Follow});
        const QPointF at(150, yOf(2) + 60);
        app.press(at);
        // With no way to go, no move is sent at all, so this case is a bare press and release.
        if (!way.isNull())
            app.moveTo(at + way);
        // A list that ends a tap at any of its steps keeps the highlight until the release.
        if (rule == ScrollEndsTaps::Always) {
            EXPECT_EQ(app.colorAt(at + way), C7);
        }
        app.release();
        app.settle();
        EXPECT_EQ(takeLog(), tap ? QStringList{"open 2"} : QStringList{});
        EXPECT_EQ(app.colorAt(at + way), C0);
    }
}

TEST_F(Lists, SeparatorsShowAtEveryPosition) {
    show(20);
    // Fractions of a unit put a thin line between two pixels, where it could vanish. The scan
    // covers a few units around the lower edge of the first row and looks for the line's colour.
    for (const qreal position : {0.0, 0.5, 1.0, 1.5}) {
        list->scrollTo(position);
        bool found = false;
        for (qreal y = kTop + kRow - 8; y < kTop + kRow + 4; y += 0.25) // finer than a pixel on any screen
            found |= app.colorAt({100, y}) == C7;
        EXPECT_TRUE(found) << position;
    }
}

TEST_F(Lists, BackToTopShowsPastOneWindow) {
    show(100);
    // Exactly one window down is not yet past it, so the button is still hidden; the drag that
    // follows takes the list further.
    list->scrollTo(kWindow);
    EXPECT_FALSE(app.showsNamed("backTop"));
    dragUp();
    app.shot("list-scrolled");
    app.tapNamed("backTop");
    EXPECT_FALSE(app.showsNamed("backTop"));
    app.tap(title(0));
    EXPECT_THAT(takeLog(), ElementsAre("open 0"));
}

TEST_F(Lists, BackToTopStandsAtFourFifthsOverWhicheverRowLiesThere) {
    show(100);
    list->scrollTo(50 * kRow);
    // The button starts at 1920 * 4 / 5 = 1536, and 75 units more aim inside it. A row lies
    // beneath, so the empty log shows that the button keeps the tap to itself.
    app.tapAt({1000, 1920 * 4 / 5.0 + 75});
    EXPECT_EQ(list->position(), 0);
    EXPECT_THAT(takeLog(), IsEmpty());

    // At the end no room is left below the rows for it.
    list->scrollTo(100 * kRow);
    EXPECT_EQ(list->position(), 100 * kRow - kWindow);
    ASSERT_TRUE(app.showsNamed("backTop"));
    app.tapAt({1000, 1920 * 4 / 5.0 + 75});
    EXPECT_EQ(list->position(), 0);
    EXPECT_THAT(takeLog(), IsEmpty());
}

// In the window, the button stays a fifth of the window above the rows' end, also while the list is pulled past it.
TEST_F(Lists, BackToTopInTheWindowFollowsTheEndOfTheRows) {
    show(20, {.backTopPlace = BackTopPlace::Window});
    const auto backTopY = [this] {
        for (const auto &node : screen->subtree()) {
            if (node->name() == "backTop")
                return Comm::PosToStageY(*node) - kTop;
        }
        return -1.0;
    };
    list->scrollTo(10 * kRow);
    EXPECT_DOUBLE_EQ(backTopY(), kWindow * 4 / 5);
    // The position is held at the end, 5000 - 1770 = 3230. There a fifth of the window above the
    // rows' end is 5000 - 354 - 3230 = 1416, the same as four fifths of the window, so the button
    // does not jump; pulled on by some units, it rises by as many.
    list->scrollTo(20 * kRow);
    app.press({540, 1500});
    app.moveTo({540, 1300});
    EXPECT_NEAR(backTopY(), 20 * kRow - kWindow / 5 - list->position(), 0.01);
    EXPECT_LT(backTopY(), kWindow * 4 / 5 - 50);
    app.release();
    app.settle();
    EXPECT_NEAR(backTopY(), kWindow * 4 / 5, 0.01);
}

TEST_F(Lists, PullingRefreshesFromItsThresholdAndAFailureStaysUntilTheNextPress) {
    show(3);
    const qreal restingY = yOf(0);
    // One unit short of the threshold of 200. The moves below cross the same limit in one press:
    // 698 - 300 = 398 halves to 199, and 700 gives 200, where the text changes.
    pullDown(199);
    EXPECT_THAT(takeLog(), IsEmpty());

    app.press({540, 300});
    app.moveTo({540, 698});
    EXPECT_TRUE(app.shows("下拉刷新"));
    app.moveTo({540, 700});
    EXPECT_TRUE(app.shows("释放刷新"));
    app.shot("list-pulled");
    app.release();
    app.settle();
    EXPECT_TRUE(app.shows("正在刷新..."));
    EXPECT_NEAR(yOf(0), restingY + 150, 1);
    app.shot("list-refreshing");
    // While a refresh runs, a tap on a row and another pull must do nothing, so the log ends with
    // a single entry.
    app.tapAt({540, yOf(0)});
    pullDown(300);
    EXPECT_THAT(takeLog(), ElementsAre("refresh"));

    list->refreshFailed();
    EXPECT_TRUE(app.shows("刷新失败，网络不可用！"));
    app.shot("list-refresh-failed");
    // With the rows moved down by 150 the last one ends at 1050, so this press lands below them.
    // It takes the message away and lets the rows go back.
    app.tapAt({540, 1500});
    EXPECT_FALSE(app.shows("刷新失败"));
    EXPECT_NEAR(yOf(0), restingY, 1);

    pullDown(300);
    list->setRecords(lessons(10, 12));
    EXPECT_FALSE(app.shows("正在刷新..."));
    app.tap(title(10));
    EXPECT_THAT(takeLog(), ElementsAre("refresh", "open 10"));
}

// The pull arms and disarms as it goes: a list that springs back from too long a pull ends unarmed.
TEST_F(Lists, ALongListRefreshesWhenItHasComeBackToItsTopButNeverFromASpringBack) {
    struct Case {
        const char *list;
        ListOptions options;
        bool atRelease;
    };
    const Case cases[] = {
        {"gliding back first", {}, false},
        {"at the release", {.refresh = RefreshOptions{.startsAtRelease = true}}, true},
    };
    for (const auto &[name, options, atRelease] : cases) {
        SCOPED_TRACE(name);
        show(30, options);
        app.press({540, 300});
        app.moveTo({540, 300 + 2 * 650});
        // Holding still for 500 ms takes the speed out of the finger, so the release is followed
        // by the spring back alone.
        app.moveTo({540, 300 + 2 * 650}, 500ms);
        app.release();
        app.settle();
        EXPECT_THAT(takeLog(), IsEmpty());
        EXPECT_FALSE(app.shows("正在刷新..."));

        app.press({540, 300});
        app.moveTo({540, 300 + 2 * 300});
        app.release();
        // Read before settling, this tells the two ways apart: one asks at the release, the other
        // once the list is back at its top. The second reading also shows that the request is not
        // made twice.
        EXPECT_EQ(takeLog(), atRelease ? QStringList{"refresh"} : QStringList{});
        app.settle();
        EXPECT_EQ(takeLog(), atRelease ? QStringList{} : QStringList{"refresh"});
        EXPECT_TRUE(app.shows("正在刷新..."));
        EXPECT_EQ(list->position(), 0);
    }
}

TEST_F(Lists, TheEndAsksForOnePageAtATimeWithoutAFooter) {
    show(8);
    // Eight rows leave 2000 - 1770 = 230 units to scroll, so a drag of 600 reaches the end. The
    // request stays open until an answer comes, and further drags at the end ask for nothing.
    dragUp();
    dragUp();
    EXPECT_THAT(takeLog(), ElementsAre("page 8"));
    EXPECT_EQ(list->position(), 8 * kRow - kWindow);
    app.shot("list-paging");
    dragUp();
    EXPECT_THAT(takeLog(), IsEmpty());
    list->appendRecords(lessons(8, 10));
    dragUp();
    EXPECT_TRUE(app.shows(title(8)));
    EXPECT_THAT(takeLog(), ElementsAre("page 10"));

    // An empty page that comes while the list is still moving.
    list->once(RecycledList::NEXT_PAGE, list,
               [this] { Timer::after(50ms, list, [this] { list->appendRecords({}); }); });
    // Answers the open request with an empty page, so that the drag can ask again; the listener
    // above then answers that one after 50 ms, during the spring back. The list must still come to
    // rest at its end, 2500 - 1770 = 730.
    list->appendRecords({});
    dragUp();
    EXPECT_THAT(takeLog(), ElementsAre("page 10"));
    EXPECT_EQ(list->position(), 10 * kRow - kWindow);

    dragUp();
    // A failure closes the request just as a page does, so the next drag asks again with the same
    // count.
    list->pageFailed();
    dragUp();
    EXPECT_THAT(takeLog(), ElementsAre("page 10", "page 10"));
}

// Armed near the end, the request waits for the next rest outside the edit mode, wherever the list then stands.
TEST_F(Lists, AnArmedPageGoesAtTheNextRestWhereverItIs) {
    const qreal end = 8 * kRow - kWindow;
    const auto nearEndAndBack = [this, end] {
        // With the end at 230, the finger first goes 250 up, past the end, and then returns to 110
        // up. The list thus rests well short of the end, where a request can come only from having
        // been armed on the way.
        app.press({540, 1500});
        app.moveTo({540, 1500 - end - 20});
        app.moveTo({540, 1500 - end + 120});
        app.moveTo({540, 1500 - end + 120}, 500ms); // held, so that it does not glide on
        app.release();
        app.settle();
    };
    for (const bool arms : {false, true}) {
        SCOPED_TRACE(arms);
        show(8, {.armsNextPage = arms});
        nearEndAndBack();
        EXPECT_EQ(takeLog(), arms ? QStringList{"page 8"} : QStringList{});
        EXPECT_LT(list->position(), end - 30); // where it does not ask of itself
    }
    // The list from the last round, which arms, is used on. The empty page closes its open
    // request; then the end is reached in the edit mode, where nothing may be asked for.
    list->appendRecords({});
    list->setEditing(true);
    list->scrollTo(end);
    app.drag({540, 1000}, {540, 900});
    EXPECT_THAT(takeLog(), IsEmpty());
    list->setEditing(false);
    list->scrollTo(0);
    // At the top this pulls the list by about 50 units, too little for a refresh but enough to
    // give it a new rest, at which the waiting request goes out.
    app.drag({540, 900}, {540, 1000});
    EXPECT_THAT(takeLog(), ElementsAre("page 8"));
}

TEST_F(Lists, AnEmptyListShowsItsPanelBelowTheHeaderAndCanBePulled) {
    show(0, {.background = C6});
    const auto banner = make<Node>();
    banner->graphics().fillRect({0, 0, 1080, 360}, C8);
    list->setHeader(banner, 360);
    app.shot("list-empty");
    app.tap("去选课");
    pullDown(250);
    EXPECT_THAT(takeLog(), ElementsAre("shop", "refresh"));
    // clear() takes away the panel and the refresh strip together, so no text is left. The one row
    // that follows starts below the header, with its middle at 150 + 360 + 125 = 635.
    list->clear();
    EXPECT_THAT(app.texts(), IsEmpty());
    list->setRecords(lessons(0, 1));
    EXPECT_NEAR(yOf(0), kTop + 360 + kRow / 2, 20);
}

TEST_F(Lists, TheStripStandsInTheMiddleOfItsRoomAndMayTakeTheEmptyPanelAway) {
    for (const bool drops : {false, true}) {
        SCOPED_TRACE(drops);
        // The strip is 150 high, so 180 units of room leave 15 above and below it; that is the 15
        // in the position expected further down.
        show(0, {.refresh = RefreshOptions{.threshold = 250, .stripRoom = 180},
                 .emptyAtRefresh = drops ? EmptyAtRefresh::Goes : EmptyAtRefresh::MovesWithRows});
        pullDown(250);
        EXPECT_THAT(takeLog(), ElementsAre("refresh"));
        // The strip keeps its shape: a screen taller than the design draws it less high from its top.
        EXPECT_NEAR(app.positionOf("正在刷新...").y(), kTop + 15 + 150 / 2 * stage().aspectCorrection().height(), 2);
        EXPECT_EQ(app.shows("还没有课程"), !drops);
        list->setRecords({});
        EXPECT_TRUE(app.shows("还没有课程"));
    }
}

TEST_F(Lists, TheRefreshMovesTheRowsDownAndTheEmptyPanelOnlyWhereAsked) {
    for (const bool movesEmpty : {true, false}) {
        SCOPED_TRACE(movesEmpty);
        show(2, {.emptyAtRefresh = movesEmpty ? EmptyAtRefresh::MovesWithRows : EmptyAtRefresh::StaysInPlace});
        const qreal row = yOf(0);
        pullDown(200);
        EXPECT_NEAR(yOf(0) - row, 150, 1);

        // The same pull on a list without records. The panel moves by the strip's 150 units or not
        // at all, and an empty answer must bring it back to where it was.
        show(0, {.emptyAtRefresh = movesEmpty ? EmptyAtRefresh::MovesWithRows : EmptyAtRefresh::StaysInPlace});
        const qreal empty = app.positionOf("还没有课程").y();
        pullDown(200);
        ASSERT_TRUE(app.shows("正在刷新..."));
        EXPECT_NEAR(app.positionOf("还没有课程").y() - empty, movesEmpty ? 150 : 0, 1);
        list->setRecords({});
        EXPECT_NEAR(app.positionOf("还没有课程").y(), empty, 1);
    }
}

TEST_F(Lists, RowsOfDifferentHeightsStack) {
    // The height depends on the record, and opening a lesson changes it: the tap marks number 1 as
    // read and the redraw measures again. Titles keep their distance from the top of their row, so
    // the new height shows only in the step to number 2: 600 + 30 = 630.
    show(5, {.gap = 30, .heightOf = [](const Value &lesson) { return lesson["read"] ? 600 : kRow; }});
    app.tap(title(1));
    EXPECT_NEAR(yOf(1) - yOf(0), kRow + 30, 1);
    EXPECT_NEAR(yOf(2) - yOf(1), 630, 1);
}

TEST_F(Lists, ASwipeUncoversOneDeleteAreaAndOnlyATapOnItDeletes) {
    for (const auto style : {SwipeStyle::Flick, SwipeStyle::Follow}) {
        show(30, {}, {.swipe = style});
        // A position other than 0 makes it visible if a sideways swipe or the tap on the open row
        // moves the list.
        list->scrollTo(10);
        // Short of both the flick, which is measured in pixels, and half the delete area, on any screen.
        swipe(1, -std::min(118.0, 90 / qorin::ScaleX));
        EXPECT_FALSE(app.shows("删除"));
        screen->log.clear(); // where 118 units are under 50 pixels, that short a way still counts as a tap
        swipe(1, -300);
        swipe(2, -300);
        // Two rows were swiped but one area is open: uncovering the second row covers the first.
        EXPECT_EQ(app.texts().count("删除"), 1);
        app.shot("list-swiped");
        app.tapAt({500, yOf(2)});
        EXPECT_THAT(takeLog(), IsEmpty());
        EXPECT_EQ(list->position(), 10);

        // Twenty rows on, the row is out of view and its delete area with it. Back at the top the
        // area is open again and the deletion hits number 2, so the state follows the record and
        // not the row that is reused.
        list->scrollTo(20 * kRow);
        EXPECT_FALSE(app.shows("删除"));
        list->scrollTo(0);
        app.tap("删除");
        EXPECT_THAT(takeLog(), ElementsAre("delete 1 from 2"));
        EXPECT_FALSE(app.shows("删除"));

        swipe(3, -300);
        app.drag({300, yOf(3)}, {600, yOf(3)});
        EXPECT_FALSE(app.shows("删除"));
        EXPECT_THAT(takeLog(), IsEmpty());
    }
}

TEST_F(Lists, AfterARowsPressTheListStillScrollsFromBesideTheRows) {
    for (const auto style : {SwipeStyle::Flick, SwipeStyle::Follow}) {
        show(3, {}, {.swipe = style});
        app.tap(title(0));
        // Three rows end at 150 + 750 = 900, so the drag starts on the bare list. Its 500 units
        // pull the list by 250, past the threshold of 200, and the refresh proves that it still
        // scrolls.
        app.drag({540, 1500}, {540, 1500 + 500}); // below the last row
        EXPECT_THAT(takeLog(), ElementsAre("open 0", "refresh"));
    }
}

TEST_F(Lists, AListThatScrollsPerPressMovesOnlyForAPressBesideTheRowsOrARowsVerticalDrag) {
    show(30, {.scrollsPerPress = true}, {.areaPressScrolls = true});
    // At rest the list is not free to scroll. A press beside the rows or a row's vertical drag
    // frees it for that press alone, so the flag has to be false again after each gesture.
    EXPECT_FALSE(list->scroll()._canScrollToY);
    app.drag({540, yOf(2)}, {540, yOf(2) - 400}); // a row lets the list go once the finger is 20 pixels off
    const qreal scrolled = list->position();
    EXPECT_GT(scrolled, 0);
    EXPECT_FALSE(list->scroll()._canScrollToY);

    swipe(3, -300);
    const QPointF area = app.positionOf("删除");
    app.drag(area, area - QPointF(0, 300)); // the open delete area lets it go at once
    EXPECT_GT(list->position(), scrolled);
    EXPECT_FALSE(list->scroll()._canScrollToY);

    // The rows tell scrolling from swiping in the edit mode too.
    list->setEditing(true);
    const qreal editing = list->position();
    app.drag({540, yOf(8)}, {540, yOf(8) - 400});
    EXPECT_GT(list->position(), editing);

    show(3, {.scrollsPerPress = true});
    app.tap(title(0));
    app.drag({540, 1500}, {540, 1500 + 500}); // below the last row
    EXPECT_THAT(takeLog(), ElementsAre("open 0", "refresh"));
    EXPECT_FALSE(list->scroll()._canScrollToY);
}

// A row that follows the finger takes its first 20 design units, on any screen, as undecided: the press is still a tap.
TEST_F(Lists, ARowThatFollowsTheFingerDecidesAfterTwentyUnits) {
    struct Case {
        QPointF way;
        bool tap;
        bool scrolls;
        bool opens;
    };
    // The pairs stand on both sides of a limit. Up to 20 units the press may still be a tap;
    // beyond, 21 up scrolls and 21 across does neither. On release, 119 units to the left close
    // the delete area again, and 121 leave it open.
    const Case cases[] = {
        {{0, -10}, true, false, false},   {{0, -21}, false, true, false},  {{21, 0}, false, false, false},
        {{-119, 0}, false, false, false}, {{-121, 0}, false, false, true},
    };
    for (const auto &[way, tap, scrolls, opens] : cases) {
        SCOPED_TRACE(testing::Message() << way.x() << "," << way.y());
        show(30, {.scrollEndsTaps = ScrollEndsTaps::Never}, {.swipe = SwipeStyle::Follow});
        const QPointF at(600, yOf(2));
        app.press(at);
        app.moveTo(at + way);
        app.release();
        app.settle();
        EXPECT_EQ(takeLog(), tap ? QStringList{"open 2"} : QStringList{});
        if (scrolls) {
            EXPECT_GT(list->position(), 0); // the list follows the undecided finger as well
        }
        EXPECT_EQ(app.shows("删除"), opens);
    }
}

// On a list too short to scroll nothing deafens the rows, so the row alone decides how long it stays lit.
TEST_F(Lists, ARowThatFollowsTheFingerStaysLitUntilTheReleaseWhicheverWayItGoes) {
    for (const QPointF way : {QPointF(21, 0), QPointF(0, 21), QPointF(0, -21), QPointF(-121, 0)}) {
        SCOPED_TRACE(testing::Message() << way.x() << "," << way.y());
        show(3, {.overWindow = 0, .scrollEndsTaps = ScrollEndsTaps::Never}, {.swipe = SwipeStyle::Follow});
        // The row follows a sideways finger, so the colour is read at the point moved by the same
        // way.
        const QPointF at(150, yOf(1) + 60); // clear of the row's parts
        app.press(at);
        app.moveTo(at + way);
        EXPECT_EQ(app.colorAt(at + way), C7);
        app.release();
        app.settle();
        EXPECT_EQ(app.colorAt(at + way), C0);
        EXPECT_THAT(takeLog(), IsEmpty());
    }
}

// The box is 80 units square, 45 from the row's right end, with its picture in the middle.
TEST_F(Lists, OnlyTheCheckBoxTicksARowThatTicksOnItsBox) {
    show(30, {}, {.wholeRowTicks = false});
    list->setEditing(true);
    // The middle of the box in the second row: 1080 - 45 - 40 = 995 across and 150 + 375 = 525
    // down. Half the box is 40 units, so points 42 away miss it and points 38 away hit it, even in
    // the corners.
    const QPointF box(1080 - 45 - 40, kTop + 1.5 * kRow);
    for (const auto &node : list->subtree()) {
        if (node->name() == "check") {
            EXPECT_NEAR(node->localToGlobal(node->localBounds().center()).x() / qorin::ScaleX, box.x(), 0.01);
        }
    }
    for (const QPointF beside : {box + QPointF(42, 0), box - QPointF(42, 0), box + QPointF(0, 42)})
        app.tapAt(beside);
    EXPECT_THAT(list->selected(), IsEmpty());
    app.tapAt(box + QPointF(-38, 38));
    EXPECT_EQ(list->selected().size(), 1);
    app.tapAt(box + QPointF(38, -38));
    EXPECT_THAT(list->selected(), IsEmpty());
}

TEST_F(Lists, ADeleteAreaThatTakesTheReleaseForgivesASlightMove) {
    show(30, {}, {.swipe = SwipeStyle::Follow, .deletesOnRelease = true});
    const auto pressArea = [this](qreal units) {
        const QPointF area = app.positionOf("删除");
        app.press(area);
        app.moveTo(area + QPointF(0, units));
        app.release();
        app.settle();
    };
    // A release 10 units from the press still deletes; 40 units are too far, and the record stays.
    swipe(1, -300);
    pressArea(10);
    EXPECT_THAT(takeLog(), ElementsAre("delete 1 from 1"));
    swipe(2, -300);
    pressArea(40);
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(Lists, EditModeTicksRecordsRatherThanRows) {
    show(30);
    list->setEditing(true);
    // The edit bar takes 150 units of the window, and leaving the mode gives them back.
    EXPECT_EQ(list->height(), kWindow - 150);
    app.tap(title(1));
    app.tap(title(3));
    EXPECT_TRUE(app.shows("已选择2项"));
    app.shot("list-editing");
    // Scrolling this far hands the rows of numbers 1 and 3 to other records. Their ticks must
    // survive, so that three records are deleted and 27 of the 30 remain.
    app.scrollTo(title(29));
    app.tap(title(29));
    app.tap("删除");
    EXPECT_THAT(takeLog(), ElementsAre("delete 3 from 1"));
    app.tap("删除");
    EXPECT_TRUE(app.waitFor("没有选中的项!"));

    // A tick that a search has hidden deletes nothing.
    app.tap("全选");
    EXPECT_TRUE(app.shows("已选择27项"));
    // A tick counts only while its record is in the list: of 27 ticked records two are kept, and
    // selected() returns these two.
    list->setRecords({list->records()[0], list->records()[1]});
    EXPECT_EQ(list->selected().size(), 2);
    app.tap("全不选");
    EXPECT_THAT(list->selected(), IsEmpty());

    // Leaving the mode drops the ticks, so the next time it starts with none. A refresh by pulling
    // ends the mode as well.
    app.tap("全选");
    app.tap("取消");
    EXPECT_EQ(list->height(), kWindow);
    list->setEditing(true);
    EXPECT_TRUE(app.shows("已选择0项"));
    pullDown(250);
    EXPECT_FALSE(list->isEditing());
}

TEST_F(Lists, AListThatClosesInMidGestureLeavesNothingBehind) {
    const auto census = [] { return std::tuple(Node::liveNodes(), Node::liveListeners(), Timer::liveTimers()); };
    // Has the page made before the first count; otherwise its own nodes would appear as a
    // difference at the end.
    std::ignore = page();
    app.settle();
    const auto before = census();
    show(30);
    app.press({540, 500});
    app.moveTo({540, 1000});
    // The finger is still down when the screen leaves. Taking the reference out of the fixture
    // lets the screen die at the end of this statement, and the release afterwards must not find
    // or revive any part of it. The list pointer of the fixture is not to be used from here on.
    std::exchange(screen, nullptr)->removeFromParent();
    app.release();
    app.settle();
    EXPECT_EQ(census(), before);
}

} // namespace
