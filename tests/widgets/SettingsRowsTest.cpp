/*
 * Checks the rows, tiles, menus and step headers of the settings screens by their colours, texts
 * and positions. The first fixture uses a phone with equal scales, so the tests can probe colours
 * at fixed design positions. The second runs its tests on two screens of other proportions and
 * checks that texts and icons keep their shape and that their neighbours are placed to match. Both
 * choose the device before the app starts.
 */
#include "core/base/HeadData.h"
#include "core/base/qorin.h"
#include "support/AppTest.h"
#include "widgets/BitMapBtn.h"
#include "widgets/InfoItem.h"
#include "widgets/InfoListBox.h"
#include "widgets/PopChoseBox.h"
#include "widgets/SetListBox.h"
#include "widgets/SetProgressPanel.h"
#include "widgets/TxtImgBtn.h"

using namespace StyleConfig;
using testing::ElementsAre;

// The probes are at design positions of a phone, where a unit is as high as it is wide.
class SettingsRows : public AppTest {
    void SetUp() override {
        app.useDevice(Device::Profile::Android, {540, 960});
        app.startEmpty();
    }
};

TEST_F(SettingsRows, OnlyARowWithAValueTakesANewOne) {
    place<SetListBox>({0, 0}, "账户安全")->reSetVal("已开启");
    // An empty value still counts as a value, so this row takes the new text. The row above was
    // built without one and ignores it.
    place<SetListBox>({0, 150}, "手机", SetListOptions{.value = ""})->reSetVal("未绑定");

    EXPECT_THAT(app.texts(), ElementsAre("账户安全", "手机", "未绑定"));
    // The text ends 90 from the right edge and has three characters, each about F3 wide, so its
    // centre lies 1.5 × F3 further left.
    EXPECT_NEAR(app.positionOf("未绑定").x(), 1080 - 90 - 1.5 * F3, 3);
}

TEST_F(SettingsRows, RowIsGreyUnderTheFingerAndReportsOnlyTaps) {
    int taps = 0;
    place<SetListBox>({}, "姓名", SetListOptions{.onTap = {&page(), [&] { ++taps; }}});

    app.press({500, 75});
    EXPECT_EQ(app.colorAt({500, 75}), C5);
    // The finger leaves the row while still down. The grey goes at once, and the release outside
    // is no tap.
    app.moveTo({500, 400});
    EXPECT_EQ(app.colorAt({500, 75}), C0);
    app.release();
    EXPECT_EQ(taps, 0);

    app.tap("姓名");
    app.tapAt({1038, 75}); // the arrow
    EXPECT_EQ(taps, 2);
}

TEST_F(SettingsRows, RadioMarkFollowsItsScreenAndNotTheFinger) {
    const auto row =
        place<SetListBox>({}, "男", SetListOptions{.onTap = {&page(), [] {}}, .style = SetListStyle::Radio});
    const QPointF mark(1002, 75);

    // A tap is only reported. The mark changes when the screen calls setChose or setUnChose, so
    // the screen decides whether the choice holds.
    app.tap("男");
    EXPECT_FALSE(row->getStauts());
    row->setChose();
    EXPECT_TRUE(row->getStauts());
    EXPECT_EQ(app.colorAt(mark), C1);
    row->setUnChose();
    EXPECT_EQ(app.colorAt(mark), C0);
}

TEST_F(SettingsRows, HeadRowBuiltWithoutAPictureShowsOneStoredLater) {
    const auto row = place<SetListBox>({}, "头像", SetListOptions{.height = 210, .headAccount = "lin"});
    const QPointF head(897, 105);
    EXPECT_EQ(app.colorAt(head), C0);

    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(QColor(C10));
    // The picture has to be stored first, under the account the row was built with. The row shows
    // it once changeHeadImg is called.
    HeadData::setHeadData("lin", picture);
    row->changeHeadImg();

    EXPECT_EQ(app.colorAt(head), C10);
}

TEST_F(SettingsRows, MeTabRowArrowSwitchesItsPictureAtEachTap) {
    const auto row = place<InfoItem>({}, 1080, 148);
    row->setItem("关于", "/res/global/ic_head_album.png");
    int taps = 0;
    row->on(PointerEvent::Click, &page(), [&] { ++taps; });
    // The arrow is the last child of the row. The cast gives null if another kind of node stands
    // there, and the assertion then stops the test.
    const auto arrow = std::dynamic_pointer_cast<BitMapBtn>(row->children().back());
    ASSERT_TRUE(arrow);
    // The arrow is 24 × 41 and centred in the height of 148, which puts its top at 53.5.
    EXPECT_EQ(arrow->bounds(), QRectF(1080 - 66, (148 - 41) / 2.0, 24, 41));

    app.tapNode(*arrow);
    EXPECT_TRUE(arrow->isChosen());
    app.tapNode(*arrow);
    EXPECT_FALSE(arrow->isChosen());
    // A tap on the arrow also counts as a click on the row, so switching the picture does not
    // swallow it.
    EXPECT_EQ(taps, 2);
}

TEST_F(SettingsRows, StepHeaderHighlightsOneStepAndIgnoresUnknownOnes) {
    const auto panel = place<SetProgressPanel>({}, SetProgressPanel::Flow::BindPhone);
    // Gives whether the left and the right step are highlighted, each read from one point inside
    // it.
    const auto highlights = [this] { return std::pair(app.colorAt({100, 85}) == C1, app.colorAt({980, 85}) == C1); };
    EXPECT_EQ(highlights(), std::pair(false, false));

    panel->setStep(0);
    EXPECT_EQ(highlights(), std::pair(true, false));
    // Step 1 is the last of this flow. The calls with 2 and -1 must leave both the highlight and
    // step() as they were.
    for (const int step : {1, 2, -1}) {
        panel->setStep(step);
        EXPECT_EQ(highlights(), std::pair(false, true));
        EXPECT_EQ(panel->step(), 1);
    }
}

TEST_F(SettingsRows, TileRecoversFromAPressAndShowsOneBadge) {
    const auto tile = place<InfoListBox>({}, "/res/global/ic_head_album.png", "消息", 359);
    app.press({20, 20});
    EXPECT_EQ(app.colorAt({20, 20}), C5);
    // Moving off the tile before the release must bring its colour back, or it would stay grey.
    app.moveTo({700, 700});
    app.release();
    EXPECT_EQ(app.colorAt({20, 20}), C0);

    tile->setNew();
    // Set twice on purpose: if this added a second badge, the single unSetNew below would leave
    // one showing.
    tile->setNew();
    EXPECT_TRUE(app.showsNamed("badge"));
    tile->unSetNew();
    EXPECT_FALSE(app.showsNamed("badge"));
}

TEST_F(SettingsRows, MenuStacksItsRowsWithALineBetween) {
    const auto menu = place<PopChoseBox>({450, 127});
    QStringList taps;
    for (const QString text : {"全部已读", "批量删除"}) {
        const auto row = make<BaseBtn>(QSizeF(600, 120), text);
        // The text is captured by value because the loop variable is gone when the click comes.
        row->on(PointerEvent::Click, row.get(), [&taps, text] { taps << text; });
        menu->addBtn(row);
        app.tap(text);
    }
    EXPECT_THAT(taps, ElementsAre("全部已读", "批量删除"));
    // The rows are 120 high and the line between them takes 1, so their centres are 121 apart.
    EXPECT_NEAR(app.positionOf("批量删除").y() - app.positionOf("全部已读").y(), 121, 0.5);
}

// A value is fitted to its text and counter-scaled, with its drawn right edge 90 from the row's, also after a change.
class SettingsRowsOnAnyScreen : public AppTest, public testing::WithParamInterface<QSize> {
    void SetUp() override {
        app.useDevice(Device::Profile::Android, GetParam());
        app.startEmpty();
    }
};

TEST_P(SettingsRowsOnAnyScreen, ValueEndsNinetyFromTheRightEdge) {
    const auto row = place<SetListBox>({0, 0}, "用户名", SetListOptions{.value = "xiaoming"});
    // Finds the value as the first text in the row that is not the title. An empty reference comes
    // back if there is none, which the assertion below catches.
    const auto value = [&] {
        for (const auto &node : row->subtree()) {
            if (const auto label = std::dynamic_pointer_cast<BaseText>(node); label && label->text() != "用户名")
                return label;
        }
        return Ref<BaseText>();
    }();
    ASSERT_TRUE(value);
    const qreal smaller = std::min(qorin::ScaleX, qorin::ScaleY);
    // Cancels the uneven stretch of the screen. With scales of 1.5 and 1.2 the text gets 0.8
    // across and 1 down, so it is drawn at 1.2 both ways.
    EXPECT_DOUBLE_EQ(value->scaleX(), smaller / qorin::ScaleX);
    EXPECT_DOUBLE_EQ(value->scaleY(), smaller / qorin::ScaleY);
    // A short text, a longer one and one of 40 wide characters that cannot fit. The right edge
    // must stay at 990 for each, so the text grows to the left until it would meet the title.
    for (const QString &text : {QString("xiaoming"), QString("lanlan_2027"), QString(40, QChar(u'长'))}) {
        row->reSetVal(text);
        EXPECT_NEAR(value->right(), 1080 - 90, 1e-6) << qPrintable(text);
        EXPECT_NEAR(value->y() + value->height() / 2, 75, 1e-6);
        EXPECT_GE(value->x(), row->childAt(0)->right()) << "clear of the title";
    }
    // The label still holds the last text of the loop, the one that had to be cut.
    EXPECT_TRUE(value->shownText().text.endsWith("…"));
}

// Icons are counter-scaled, and what stands beside or below them is placed by the size at which they are drawn.
TEST_P(SettingsRowsOnAnyScreen, WhatFollowsAnIconTakesItsDrawnSize) {
    const qreal smaller = std::min(qorin::ScaleX, qorin::ScaleY);
    const auto expectCounterScaled = [&](const Node &node) {
        EXPECT_DOUBLE_EQ(node.scaleX(), smaller / qorin::ScaleX);
        EXPECT_DOUBLE_EQ(node.scaleY(), smaller / qorin::ScaleY);
    };
    const auto row = place<InfoItem>({0, 0}, 1080, 148);
    row->setItem("我的订单", "/res/global/ic_time_s.png");
    expectCounterScaled(*row->icon());
    EXPECT_NEAR(row->icon()->x(), 50, 1e-6);
    const auto label = std::dynamic_pointer_cast<BaseText>(row->childAt(1));
    ASSERT_TRUE(label);
    // The gap of 36 starts at the icon's drawn right edge. Measured from its unscaled width, it
    // would change with the screen.
    EXPECT_NEAR(label->x(), row->icon()->right() + 36, 1e-6);

    for (const auto align : {Align::Center, Align::Left}) {
        const auto step =
            place<TxtImgBtn>({0, 300}, "/res/global/ic_time_s.png", "/res/global/ic_time_s.png", "绑定手机", align);
        const auto icon = step->childAt(0);
        // The caption comes after the two pictures, one for each state, so it is child 2.
        const auto caption = std::dynamic_pointer_cast<BaseText>(step->childAt(2));
        ASSERT_TRUE(caption);
        expectCounterScaled(*icon);
        // Positions are relative to the step, so its own place at 300 does not enter into them.
        // The icon is centred on (100, 70) whatever its drawn size.
        EXPECT_NEAR(icon->x() + icon->width() / 2, 100, 1e-6);
        EXPECT_NEAR(icon->y() + icon->height() / 2, 70, 1e-6);
        EXPECT_NEAR(caption->y(), icon->bottom() + 25, 1e-6);
        // Left alignment starts the caption at the icon's left edge. For the centred one only the
        // height is checked.
        if (align == Align::Left) {
            EXPECT_NEAR(caption->x(), icon->x(), 1e-6);
        }
        step->removeFromParent();
    }
}

// The sides are in the ratio 0.45 and 0.75, against 0.56 for the phone above, so one screen is
// slimmer and the other wider than it.
INSTANTIATE_TEST_SUITE_P(, SettingsRowsOnAnyScreen, testing::Values(QSize(1080, 2400), QSize(1536, 2048)),
                         [](const auto &info) {
                             // Names each run after its screen, such as 1080x2400. GoogleTest
                             // takes only letters, digits and underscores here, hence the x.
                             return QString("%1x%2").arg(info.param.width()).arg(info.param.height()).toStdString();
                         });
