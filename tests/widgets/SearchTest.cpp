/*
 * Types and taps at the search bar and the search strip, with a clickable row lying below them.
 * Searches, closings and clicks on the row go into the one list heard, so a test can check their
 * order and whether a tap got through to the row. The bar keeps its text in the static searchTxt,
 * which outlives a single bar.
 */
#include "core/base/qorin.h"
#include "platform/display/Stage.h"
#include "support/AppTest.h"
#include "support/ProbeView.h"
#include "widgets/BaseBtn.h"
#include "widgets/BaseSearchBox.h"
#include "widgets/SearchBar.h"

namespace {

using testing::ElementsAre;

class Search : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The row covers 600 to 800 in height, so kRow is its centre. It logs each click that
        // reaches it.
        place<BaseBtn>({0, 600}, QSizeF(1080, 200), "课程")->on(PointerEvent::Click, &page(), [this] {
            heard << "row";
        });
    }

    Ref<SearchBar> openBar() {
        auto bar = SearchBar::open(&page(), "老师姓名");
        bar->on(SearchBar::TXT_CHANGE, &page(), [this] { heard << SearchBar::searchTxt; });
        bar->on(SearchBar::CLOSE, &page(), [this] { heard << "closed"; });
        app.settle();
        return bar;
    }

    // A closed bar must leave no node in the input layer and no focus that would still catch keys.
    static bool leftNothing() { return qorin::InputSp->childCount() == 0 && !stage().focus(); }

    static constexpr QPointF kRow{540, 700};
    QStringList heard;
};

TEST_F(Search, TheBarRefusesAnEmptySearchAndClosesOnce) {
    openBar();
    app.tap("搜索");
    EXPECT_TRUE(app.shows("搜索内容不能为空！"));
    // The leading Return is refused like the tap, as the field is still empty, and the bar stays
    // open for the text.
    app.type("\n王芳");
    app.shot("search-bar");
    // The first Return closes the bar. The second and the x must reach nothing, so there is one
    // "closed" and no further text.
    app.type("\n\nx");
    EXPECT_THAT(heard, ElementsAre("王", "王芳", "closed"));
    EXPECT_TRUE(leftNothing());
}

TEST_F(Search, TheNextBarStartsWithTheLastTextAndATapBelowOnlyClosesIt) {
    SearchBar::searchTxt = "王";
    // A stand for the tab bar in the navigation layer, so that the second tap lands on something
    // outside the page.
    const auto tabBar = qorin::NavSp->add();
    tabBar->graphics().hitRect({0, 1770, 1080, 150});
    for (const auto outside : {kRow, QPointF(540, 1850)}) {
        openBar();
        app.type("芳");
        app.tapAt(outside);
    }
    // With no bar open the same spot reaches the row. The earlier tap there logged "closed" but no
    // "row".
    app.tapAt(kRow);
    EXPECT_THAT(heard, ElementsAre("王芳", "closed", "王芳芳", "closed", "row"));
}

TEST_F(Search, TheBarGoesWhenItsScreenIsCoveredOrRemoved) {
    ProbeView::registerAs({"Other"});
    openBar();
    app.push("Other");
    EXPECT_TRUE(leftNothing());
    EXPECT_THAT(heard, ElementsAre("closed"));

    // The reference keeps the bar alive after its page is gone, so a listener left behind would
    // still answer the Return below.
    const auto kept = openBar();
    ViewManager::removeView(&page());
    app.settle();
    EXPECT_TRUE(leftNothing());
    app.key(Qt::Key_Return);
    app.tap("课程");
    EXPECT_FALSE(app.shows("搜索内容不能为空！"));
}

TEST_F(Search, TheFirstTapOutsideTheStripOnlyEndsItsSearchMode) {
    const auto strip = place<BaseSearchBox>({0, 150});
    strip->on(BaseSearchBox::TXT_CHANGE, &page(), [&] { heard << strip->nowText(); });
    app.tap("搜索");
    EXPECT_FALSE(app.shows("搜索"));
    app.tapAt(kRow);
    app.fill("搜索", "分");
    // This tap is on the strip itself, so the search mode goes on and the next character is added
    // to the text.
    app.tapAt({5, 200});
    app.type("数");
    app.tapAt(kRow);
    EXPECT_THAT(app.texts(), ElementsAre("课程", "分数"));
    // The third tap on the row is the first to click it, since the two before each ended a search
    // mode.
    app.tapAt(kRow);
    EXPECT_THAT(heard, ElementsAre("分", "分数", "row"));
}

TEST_F(Search, AStripThatIsNotModalLetsThatTapThrough) {
    place<BaseSearchBox>({0, 150}, SearchBoxOptions{.modal = false});
    app.tap("搜索");
    app.tapAt(kRow);
    EXPECT_THAT(heard, ElementsAre("row"));
}

} // namespace
