/*
 * Drives a title bar with simulated taps and presses, then checks which callbacks fire and where
 * its items, title and line end up. Callbacks made by note append a word to a list owned by the
 * fixture, so one comparison at the end of a test proves both which items answered and in what
 * order. The checks of the drawn line and of the web page form have fixtures of their own, which
 * choose a device before starting the app because those checks count screen pixels.
 */
#include "widgets/TopBar.h"

#include "platform/display/Stage.h"
#include "support/AppTest.h"

using testing::ElementsAre;

class TopBarTest : public AppTest {
protected:
    Callback<> note(const QString &what) {
        return {&page(), [this, what] { taps << what; }};
    }

    QStringList taps;
};

TEST_F(TopBarTest, EveryItemAnswersAlsoJustBesideIt) {
    const auto bar = place<TopBar>({}, "我的回顾", TopBarOptions{.onBack = note("back")});
    const auto edit = bar->addIcon("edit", "/res/global/bt_Select.png", note("edit"));
    const auto filter = bar->addIcon("filter", "/res/global/ic_zb_screen.png", note("filter"));

    app.tapNamed("back");
    app.tapAt({115, 140});
    app.tapAt({edit->bounds().left() - 15, 75});
    app.tapAt({filter->bounds().right() + 15, 75});
    // The middle of the bar belongs to no item, so this fifth tap must leave the list at four
    // entries.
    app.tapAt({540, 75});

    EXPECT_THAT(taps, ElementsAre("back", "back", "edit", "filter"));
}

TEST_F(TopBarTest, ItemsTakeThePlaceOfHiddenOnes) {
    const auto bar = place<TopBar>({}, "我的回顾", TopBarOptions{.onBack = note("back")});
    const auto cancel = bar->addText("取消", note("cancel"), TopBar::Side::Left);
    const auto all = bar->addText("全选", note("all"));

    bar->setShown(bar->backButton(), false);
    bar->setText(all, "取消全选");
    // With the back button hidden, the cancel text has moved up to the left margin at 32, so a tap
    // at x 60 lands on it.
    app.tapAt({60, 75});
    app.tap("取消全选");

    EXPECT_THAT(taps, ElementsAre("cancel", "all"));
    EXPECT_NEAR(cancel->x(), 32, 0.01);
    EXPECT_NEAR(all->right(), 1080 - 32, 0.01);
}

TEST_F(TopBarTest, ATextGrowsWhilePressedUnlessItIsStill) {
    const auto bar = place<TopBar>({}, "账号登录");
    const auto still = bar->addText("取消", note("still"), TopBar::Side::Left, TopBar::Press::Still);
    const auto grows = bar->addText("全选", note("grows"));
    for (const auto &[label, pressed] : {std::pair{still, 1.0}, std::pair{grows, 1.2}}) {
        // The scale at rest is read before the press because the expected one is relative to it: a
        // resting 1.0 must become 1.2 while held and 1.0 again after release.
        const qreal base = label->scaleX();
        app.press(app.positionOf(label->text()));
        EXPECT_NEAR(label->scaleX(), base * pressed, 0.001) << qPrintable(label->text());
        app.release();
        EXPECT_NEAR(label->scaleX(), base, 0.001);
    }
    EXPECT_THAT(taps, ElementsAre("still", "grows"));
}

TEST_F(TopBarTest, LongTitleStaysCentredAndClearOfTheItems) {
    const auto bar = place<TopBar>({}, "", TopBarOptions{.onBack = note("back")});
    const auto score = bar->addText("总分 100", {});
    // Set once the score is in place, so the title must be cut to the room left: its first
    // characters show, its last ones do not.
    bar->setTitle("小学五年级数学分数的加减法与混合运算专项练习");

    EXPECT_TRUE(app.shows("小学五年级"));
    EXPECT_FALSE(app.shows("专项练习"));
    EXPECT_LT(bar->title().right(), score->x());
    EXPECT_DOUBLE_EQ(bar->title().bounds().center().x(), 540);
}

// A title box of the bar's own width ignores the items' room and leaves the cut to the caller.
TEST_F(TopBarTest, TitleOfAFixedWidthIsShownWholeBesideWideItems) {
    const auto bar = place<TopBar>({}, "", TopBarOptions{.onBack = note("back"), .titleWidth = 540});
    bar->addText("得分:100.5分 得分:100.5分", {});
    bar->setTitle("小学五年级数学分数");

    EXPECT_TRUE(app.shows("小学五年级数学分数"));
    EXPECT_FALSE(app.shows("…"));
    EXPECT_DOUBLE_EQ(bar->title().boxSize().width(), 540);
    EXPECT_DOUBLE_EQ(bar->title().bounds().center().x(), 540);
}

class TopBarOnTheDesignScreen : public AppTest {
    void SetUp() override {
        app.useDevice(Device::Profile::Android, {1080, 1920});
        app.startEmpty();
    }
};

TEST_F(TopBarOnTheDesignScreen, DrawsItsLineOnTheRowsItIsGiven) {
    for (const auto &[top, width] : {std::pair<qreal, qreal>{148, 2}, {148, 1}, {150, 1}}) {
        const auto bar =
            place<TopBar>({}, "", TopBarOptions{.color = StyleConfig::C0, .lineWidth = width, .lineTop = top});
        app.settle();
        // Comparing two truth values catches a missing line row as well as a stray one. With top
        // 148 and width 2, rows 148 and 149 must be C5 and the other five must not.
        for (int row = 146; row <= 152; ++row)
            EXPECT_EQ((app.colorAt({540, qreal(row)}) & RGB_MASK) == StyleConfig::C5, row >= top && row < top + width)
                << top << " " << width << " " << row;
        bar->removeFromParent();
    }
}

class WebPageBar : public AppTest {
    void SetUp() override {
        app.useDevice(Device::Profile::Android, {720, 1280});
        app.startEmpty();
    }
};

TEST_F(WebPageBar, IsMeasuredInPixelsAndCloses) {
    const auto bar = stage().addChild(TopBar::forWebPage());
    int closes = 0;
    bar->on(TopBar::CLOSE, bar.get(), [&] { ++closes; });

    app.tapAt({540, 75});
    app.tapNamed("close");

    EXPECT_EQ(bar->bounds(), QRectF(0, 0, 720, 100));
    EXPECT_EQ(closes, 1);
    // The listener holds a reference to the local counter, so the bar leaves the stage before the
    // counter goes out of scope.
    bar->removeFromParent();
}
