/*
 * Checks the percentage and the drawing of progress rings, and the error box that offers a retry.
 * Progress arrives either directly through setData or as "progress" events from a dispatcher that
 * the ring follows.
 */
#include "widgets/ProgressRing.h"

#include "support/AppTest.h"
#include "widgets/ListErrorBox.h"

namespace {

using Loading = AppTest;

// The probes lie on the ring where a unit is as high as it is wide; elsewhere it stays round within its box.
class LoadingOnAPhone : public AppTest {
    void SetUp() override {
        app.useDevice(Device::Profile::Android, {540, 960});
        app.startEmpty();
    }
};

TEST_F(Loading, TheRingShowsWholePercentsAndNothingForAnUnknownSize) {
    const auto ring = place<OnceLoadingBar>({0, 0});
    // Percentages are cut, not rounded: 2 of 3 gives 66. The cases of 29 and 58 catch a plain cut,
    // as 0.29 * 100 is 28.999... in floating point. A size of zero or below gives 0%, and 7 of 5
    // stops at 100%.
    const std::tuple<double, double, const char *> cases[] = {{29, 100, "29%"}, {58, 100, "58%"}, {2, 3, "66%"},
                                                              {100, 0, "0%"},   {100, -1, "0%"},  {7, 5, "100%"}};
    for (const auto &[now, max, text] : cases) {
        ring->setData(now, max);
        EXPECT_EQ(app.texts().first(), text);
    }
}

TEST_F(LoadingOnAPhone, TwoDownloadsFillAHalfEach) {
    EventDispatcher requests;
    const auto report = [&](int now) { requests.dispatch("progress", Value::record({{"now", now}, {"max", 1024}})); };
    const auto ring = place<LoadingBar>({0, 0});
    ring->follow(requests);
    report(512);
    EXPECT_TRUE(app.shows("25%"));
    // The second download starts at one half, whatever the first had reached; 512 of 1024 then
    // adds a quarter.
    ring->follow2(requests);
    EXPECT_TRUE(app.shows("50%"));
    report(512);
    ring->stopFollowing();
    report(1024);
    EXPECT_TRUE(app.shows("75%"));
    // At 75% the lower left of the ring is filled and the upper left is not.
    EXPECT_EQ(app.colorAt(ring->pos() + QPointF(49, 251)), StyleConfig::C1);
    EXPECT_EQ(app.colorAt(ring->pos() + QPointF(49, 49)), StyleConfig::C6);
    app.shot("progress-ring");
}

TEST_F(Loading, TheErrorBoxRetriesOnceAndGoes) {
    int retries = 0;
    const auto box = place<ListErrorBox>({0, 150}, 1080, 1770, Callback<>(&page(), [&] { ++retries; }));
    app.shot("list-error");
    app.tap("加载失败");
    app.tapAt({540, 1000});
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(box->onStage());
}

} // namespace
