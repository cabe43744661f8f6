/*
 * Places rows of the about page on a simulated phone and checks by position, colour and taps where
 * the value ends, where the separator lies and how the arrow reacts.
 */
#include "personal/AboutAppItem.h"
#include "support/AppTest.h"
#include "widgets/BitMapBtn.h"

using namespace StyleConfig;

// The probes are at design positions of a phone, where a unit is as high as it is wide.
class AboutAppItems : public AppTest {
    void SetUp() override {
        app.useDevice(Device::Profile::Android, {540, 960});
        app.startEmpty();
    }
};

TEST_F(AboutAppItems, TheValueEndsBesideTheArrowOrNearTheEdgeWithout) {
    place<AboutAppItem>({0, 0}, 1080, 150, nullptr, Separator::None, AboutAppContent{"版本", "v2.0"});
    place<AboutAppItem>({0, 150}, 1080, 150, nullptr, Separator::Top, AboutAppContent{"检查更新", "v1.0"}, false);

    // The two values are about equally wide, so their middles differ as their right ends do: 91
    // from the edge beside the arrow, 31 without it, 60 apart.
    EXPECT_NEAR(app.positionOf("v1.0").x() - app.positionOf("v2.0").x(), 91 - 31, 1);
    EXPECT_LT(app.positionOf("v1.0").x(), 1080 - 31);
    EXPECT_GT(app.positionOf("v1.0").x(), 1080 - 31 - 2 * F2);
    // The row above has no separator, so this colour comes from the top line of the second row.
    EXPECT_EQ(app.colorAt({540, 150}), C7);
}

TEST_F(AboutAppItems, TheArrowSwitchesItsPictureAtEachTapAndTheRowReportsTheTap) {
    int taps = 0;
    const auto row = place<AboutAppItem>({0, 0}, 1080, 150, nullptr, Separator::None, AboutAppContent{"产品介绍"});
    row->on(ListBox::LIST_CLICK, &page(), [&] { ++taps; });

    // The middle of the arrow, at 1032 across and half of the row's 150 down.
    const QPointF arrow(1080 - 35 - 13, 75);
    app.tapAt(arrow);
    EXPECT_TRUE(row->arrow()->isChosen());
    app.tapAt(arrow);
    EXPECT_FALSE(row->arrow()->isChosen());
    app.tap("产品介绍");
    // Two taps on the arrow and one on the label: the arrow does not swallow the row's click.
    EXPECT_EQ(taps, 3);
}
