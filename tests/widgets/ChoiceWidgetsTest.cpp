/*
 * Covers the small widgets by which a user chooses something: chips, segments, tabs, a check box,
 * stars, and the chat's toggle and photo buttons. Each test taps or sets a widget, then compares
 * the events it reported with the state it is drawn in. The fixture keeps the shared record, a
 * plain count of events and a list of reported values, which starts empty in each test.
 */
#include "core/base/BitMapDataManager.h"
#include "support/AppTest.h"
#include "widgets/BaseBtnGroup.h"
#include "widgets/BitMapCenterBtn.h"
#include "widgets/BitMapCenterWithTxtBtn.h"
#include "widgets/ChoseBox.h"
#include "widgets/OrderNavBtns.h"
#include "widgets/ScreenBtn.h"
#include "widgets/StarBox.h"

namespace {

using namespace StyleConfig;
using testing::ElementsAre;

int picturesOf(Node &node, const QString &path) {
    // Pictures are recognised by comparing with the image the manager gives for the path, so the
    // count does not depend on how the widget is built.
    return int(std::ranges::count_if(node.subtree(), [&](const auto &each) {
        const auto *picture = dynamic_cast<Picture *>(each.get());
        return picture && picture->image() == BitMapDataManager::getBitMapData(path);
    }));
}

class ChoiceWidgets : public AppTest {
protected:
    void count(const Ref<Node> &node, const char *type) {
        node->on(type, &page(), [this] { ++events; });
    }

    Ref<BaseBtnGroup> placeTabs() {
        auto tabs = place<BaseBtnGroup>({0, 0}, QSizeF(1080, 110), true);
        tabs->setBtn({"全部", "小学", "初中", "高中"});
        // Holds a raw pointer, because a listener that owned the tabs while they hold it would
        // keep them alive.
        tabs->on(BaseBtnGroup::BTN_CLICK, &page(), [this, tabs = tabs.get()] { reported << tabs->dealBoxIndex(); });
        return tabs;
    }

    int events = 0;
    QList<int> reported;
};

TEST_F(ChoiceWidgets, AChipIsChosenOnceUntilItIsUnchosen) {
    const auto chip = place<ScreenBtn>({0, 0}, QSizeF(240, 80), "数学");
    count(chip, ScreenBtn::BTN_CLICK);
    app.tap("数学");
    app.tap("数学");
    // The second tap on a chosen chip reports nothing; after unchose the same chip can report
    // again.
    EXPECT_EQ(events, 1);
    EXPECT_EQ(app.colorAt({20, 40}), C1);

    chip->unchose();
    EXPECT_EQ(app.colorAt({20, 40}), C0);
    app.tapAt({20, 40});
    EXPECT_EQ(events, 2);
}

TEST_F(ChoiceWidgets, AChipShowsItsWholeLabelEvenWhereItRunsOver) {
    place<ScreenBtn>({0, 0}, QSizeF(240, 80), "初中一年级数学");
    EXPECT_TRUE(app.shows("初中一年级数学"));
}

TEST_F(ChoiceWidgets, ASwitchHasOneChosenSegment) {
    const auto nav = place<OrderNavBtns>({0, 0});
    const auto live = make<NavBtn>(QSizeF(260, 90), "直播", Segment::Left);
    const auto demand = make<NavBtn>(QSizeF(260, 90), "点播", Segment::Right);
    demand->setX(260);
    // Added in the opposite order to their places on screen, so the switch cannot depend on the
    // order of AddBtn.
    for (const auto &segment : {demand, live}) {
        nav->AddBtn(segment);
        count(segment, NavBtn::CLICK);
    }
    // A simulated click chooses and reports like a tap, so the real tap that follows finds the
    // segment chosen and adds no event.
    live->simulateClick();
    app.tap("直播");
    EXPECT_EQ(events, 1);

    app.tap("点播");
    EXPECT_EQ(events, 2);
    EXPECT_FALSE(live->isChosen());
    EXPECT_EQ(app.colorAt({40, 45}), C0);
    EXPECT_EQ(app.colorAt({300, 45}), C1);
}

TEST_F(ChoiceWidgets, TabsReportTheFirstTapAndOnlyTheLastOfQuickOnes) {
    const auto tabs = placeTabs();
    app.tap("全部");
    app.tap("全部");
    EXPECT_THAT(reported, ElementsAre(0));

    // Pressed and released by hand, with the clock moved on just 200 ms, so that the next tap
    // comes before this one is reported. The index is already 1, but the listener hears of 3
    // alone.
    app.press(app.positionOf("小学"));
    app.release();
    Clock::advance(200ms);
    EXPECT_EQ(tabs->dealBoxIndex(), 1);
    app.tap("高中");
    EXPECT_THAT(reported, ElementsAre(0, 3));
    // Above the grey rule, a whole pixel, which is three units high on the smallest screen.
    EXPECT_EQ(app.colorAt({900, 105}), C1);
    // Four tabs share 1080 units, 270 each: 900 lies in the last tab and 100 in the first, which
    // is no longer marked.
    EXPECT_EQ(app.colorAt({100, 105}), C0);
}

// One unit is a third of a pixel in the test window.
TEST_F(ChoiceWidgets, TheTabStripsBottomLineIsNotLostBetweenPixels) {
    placeTabs();
    bool found = false;
    // These 12 units are four pixels high, so quarter steps look at each pixel row among them.
    for (qreal y = 100; y < 112; y += 0.25)
        found |= app.colorAt({900, y}) == C5;
    EXPECT_TRUE(found);
}

TEST_F(ChoiceWidgets, ATabChosenByCodeSilencesOnlyItsOwnMove) {
    const auto tabs = placeTabs();
    // Choosing 2 again changes nothing, and 4 and -1 are outside the four tabs, so they leave 2
    // chosen.
    for (const int index : {2, 2, 4, -1}) {
        tabs->setChoseByIndex(index);
        EXPECT_EQ(tabs->dealBoxIndex(), 2);
        app.settle();
    }
    EXPECT_EQ(app.colorAt({600, 106}), C1);
    tabs->setChoseByIndex(0);
    // Tapped right after a move made by code: the silence for that move must not swallow the tap's
    // own report.
    app.tap("小学");
    EXPECT_THAT(reported, ElementsAre(1));
}

TEST_F(ChoiceWidgets, ACheckBoxReportsTapsOnly) {
    const auto box = place<ChoseBox>({0, 0});
    count(box, ChoseBox::STATUS_CHANGE);
    box->setStatus(true);
    EXPECT_EQ(picturesOf(*box, "/res/global/bt_checkbox_selected.png"), 1);
    // Near the far corner of the box, which shows that its whole area takes taps; setting the
    // status by code above added no event.
    app.tapAt({76, 76});
    EXPECT_FALSE(box->status());
    EXPECT_EQ(picturesOf(*box, "/res/global/bt_checkbox.png"), 1);
    EXPECT_EQ(events, 1);
}

TEST_F(ChoiceWidgets, StarsAreClampedAndSpreadWhenNoneIsFilled) {
    const auto stars = place<StarBox>({0, 0}, 7);
    // Ratings are held between 0 and 5, so 7 fills five stars and -1 none. The gap is 5 units when
    // no star is filled and 2 otherwise.
    for (const auto &[rating, filled, gap] : {std::tuple(7, 5, 2), {-1, 0, 5}, {3, 3, 2}}) {
        stars->changeStarNum(rating);
        EXPECT_EQ(picturesOf(*stars, "/res/global/ic_score_s.png"), filled);
        EXPECT_EQ(picturesOf(*stars, "/res/global/ic_score_n.png"), 5 - filled);
        EXPECT_EQ(stars->childAt(1)->x() - stars->childAt(0)->right(), gap);
    }
}

TEST_F(ChoiceWidgets, TheChatToggleSwitchesBeforeItsListenersRun) {
    const auto hand = place<BitMapCenterBtn>({0, 0}, "/res/global/im_raisehands.png",
                                             "/res/global/im_raisehands_white.png", QSizeF(147, 128));
    // Reads the status inside the listener, so a toggle that switched after telling its listeners
    // would report the values the wrong way round.
    hand->on(PointerEvent::Click, &page(), [&] { reported << hand->status(); });
    for (int tap = 0; tap < 3; ++tap)
        app.tapNode(*hand);
    EXPECT_THAT(reported, ElementsAre(true, false, true));
    EXPECT_EQ(app.colorAt({15, 64}), C1);
    hand->setUnChose();
    EXPECT_EQ(app.colorAt({15, 64}), C6);
}

TEST_F(ChoiceWidgets, ThePhotoButtonIsGreyUntilAReleaseAnywhere) {
    place<BitMapCenterWithTxtBtn>({0, 0}, "/res/global/im_add_camera.png", QSizeF(318, 98), "拍照");
    app.press(app.positionOf("拍照"));
    // The finger leaves the button while still down, and the grey stays until the release.
    app.moveTo({800, 800});
    EXPECT_EQ(app.colorAt({20, 49}), C7);
    app.release();
    EXPECT_EQ(app.colorAt({20, 49}), C0);
}

TEST_F(ChoiceWidgets, ThePhotoButtonsLabelStandsRightAfterItsPicture) {
    const auto button = place<BitMapCenterWithTxtBtn>({0, 0}, "/res/global/im_add_camera.png", QSizeF(318, 98), "拍照");
    const auto pair = button->childAt(0);
    EXPECT_EQ(pair->childAt(1)->x(), pair->childAt(0)->right());
}

} // namespace
