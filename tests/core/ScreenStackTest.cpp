/*
 * Checks how screens are pushed, swapped and removed, and what the tab bar, the status strip and
 * the full-screen state make of it. Probe screens write the steps of their lives into a shared
 * log, together with the notices of the stack, so a test can compare whole sequences. Transitions
 * run on the test clock: app.settle() lets them finish, while Clock::advance() stops in the middle
 * of one. A test clears the log once its preparations are done, so that only the steps in question
 * are compared.
 */
#include "core/base/Comm.h"
#include "core/session/TimeManager.h"
#include "core/shell/AlertManager.h"
#include "core/shell/LockScreenManager.h"
#include "core/shell/NavManager.h"
#include "platform/display/Stage.h"
#include "platform/events/Timer.h"
#include "support/AppTest.h"
#include "support/ProbeView.h"
#include "widgets/BaseBtn.h"

using namespace ViewManager;
using testing::ElementsAre;

class ScreenStack : public AppTest {
protected:
    void SetUp() override {
        app.startEmpty();
        // The names have to be registered before a screen is opened by name, as "A" is just below.
        ProbeView::registerAs({"A", "B", "C", "LoginView", "RegView", "LessonView", "SearchTeacherView", "ClassView",
                               "InfoView", "NoLoginLessonView", "NoLoginSearchTeacherView", "NoLoginClassView",
                               "NoLoginInfoView", "UserListView", "IMImgView", "DemandDetailView", "ReviewPlayer",
                               "LessonDetailsView", "CompanyMapView"});
        app.swapTo("A");
        for (const auto *notice : {SWAP_COMPLATE, ADD_COMPLATE, REMOVE_COMPLATE})
            Dis.on(notice, Owner::forever(), [](Event &event) { log << event.type(); });
        // Removes what opening "A" has logged, so each test starts with "A" on the stack and an
        // empty log.
        log.clear();
    }

    // The screen that is on its way in: during a transition it sits in SwapSp, apart from the
    // stack. Call this only while a transition runs, since back() needs at least one child.
    static ProbeView &entering() { return static_cast<ProbeView &>(*qorin::SwapSp->children().back()); }

    static inline auto &log = ProbeView::log;
};

TEST_F(ScreenStack, ASwapWaitsForItsScreenBehindTheLockThenReplacesTheStack) {
    app.push("B");
    // "waits" makes the probe hold the transition until complate() is called, as a screen does
    // that is still loading.
    app.swapTo("C", Value::record({{"waits", true}}));
    EXPECT_TRUE(LockScreenManager::isLocked());
    EXPECT_FALSE(app.shows("C"));
    entering().complate();
    app.settle();
    // The old screens are destroyed from the bottom up, after the new one is initialised and
    // before it counts as entered. The first three entries belong to the push of "B".
    EXPECT_THAT(log, ElementsAre("B.init", "B.entered", ADD_COMPLATE, "C.init", "A.destory", "B.destory", "C.entered",
                                 SWAP_COMPLATE));
}

TEST_F(ScreenStack, EachKindOfScreenHasItsEntrance) {
    const auto startOf = [this](auto open) {
        open();
        // Read before the clock moves, so this is where the entrance starts; after settle() each
        // screen must rest at the origin.
        const auto start = std::pair(entering().pos(), entering().alpha());
        app.settle();
        EXPECT_EQ(top()->pos(), QPointF());
        return start;
    };
    // An alpha of 0 at the origin means that this screen fades in, while the ones below slide.
    EXPECT_EQ(startOf([] { SwapView("ClassView"); }), std::pair(QPointF(), 0.0));
    // The entrance depends on the call as well as on the screen: LoginView rises from below when
    // added, but comes in from the side when swapped.
    EXPECT_EQ(startOf([] { AddView("LoginView"); }).first, QPointF(0, 1920));
    EXPECT_EQ(startOf([] { AddView("UserListView"); }).first, QPointF(1920, 0));
    EXPECT_EQ(startOf([] { SwapView("RegView"); }).first, QPointF(1080, 0));
    EXPECT_EQ(startOf([] { SwapView("LoginView"); }).first, QPointF(1080, 0));
    AddView("IMImgView");
    // Checked without settle(), so this screen must be on show at once.
    EXPECT_EQ(app.screen(), "IMImgView");
}

TEST_F(ScreenStack, OverlappingTransitionsLeaveNothingBehind) {
    AddView("B");
    AddView("C");
    app.settle();
    EXPECT_THAT(app.screens(), ElementsAre("A", "B", "C"));

    log.clear();
    // Three calls remove two screens, and each is destroyed and announced once. "B" goes
    // immediately while "C" is still sliding, and "A" is revealed only after "C" has gone.
    removeView(top());
    removeView(top());
    removeView(find("B"), Exit::AtOnce);
    app.settle();
    EXPECT_THAT(log, ElementsAre("B.destory", REMOVE_COMPLATE, "C.destory", "A.revealed", REMOVE_COMPLATE));

    log.clear();
    AddView("B");
    Clock::advance(200ms);
    // Cuts the push of "B" short after 200 ms. "B" is destroyed without having entered, and its
    // ADD_COMPLATE does not come.
    SwapView("C");
    app.settle();
    EXPECT_THAT(log, ElementsAre("B.init", "C.init", "A.destory", "B.destory", "C.entered", SWAP_COMPLATE));
    EXPECT_EQ(qorin::SwapSp->childCount(), 0);

    // "C" stays on show as the top screen until the next push, which then leaves only "A".
    removeView(top(), Exit::AtNextPush);
    EXPECT_EQ(app.screen(), "C");
    app.push("A");
    EXPECT_THAT(app.screens(), ElementsAre("A"));
}

TEST_F(ScreenStack, AScreenThatSlidesOutTakesNoTaps) {
    app.push("B");
    int taps = 0;
    // The button fills the width from y 800 to 910, so the tap at (900, 855) lies well inside its
    // resting place.
    find("B")->addAt<BaseBtn>({0, 800}, QSizeF(1080, 110), "提交")->on(PointerEvent::Click, Owner::forever(), [&] {
        ++taps;
    });
    removeView(top());
    Clock::advance(100ms);
    app.tapAt({900, 855});
    EXPECT_EQ(taps, 0);
}

TEST_F(ScreenStack, TwoHundredVisitsLeaveNoNodeListenerOrTimer) {
    const auto visit = [this] {
        app.push("B");
        auto *const screen = top();
        const auto button = screen->addAt<BaseBtn>({100, 600}, QSizeF(400, 100), "按钮");
        AlertManager::Dis.on(AlertManager::OK_CLICK, screen, [button] { button->setUnActive(); });
        // An hour is far longer than the visit, so the timer has to vanish with its button and not
        // by firing.
        Timer::after(1h, button.get(), [button] { button->setUnActive(); });
        removeView(screen, Exit::AtOnce);
        return std::tuple(Node::liveNodes(), EventDispatcher::liveListeners(), Timer::liveTimers());
    };
    // The first visit may create things that are meant to last, so the counts after it are the
    // baseline. With the 198 in the loop and the last one this makes 200 visits.
    const auto afterFirst = visit();
    for (int i = 0; i < 198; ++i)
        visit();
    EXPECT_EQ(visit(), afterFirst);
}

TEST_F(ScreenStack, TabsOpenTheirRootOrItsGuestTwinAndTheBarReturnsAfterAPop) {
    NavManager::ShowNav();
    // Goes through the tabs as a guest first and then logged in, which leaves "InfoView" on show
    // for the steps below.
    for (const QString prefix : {"NoLogin", ""}) {
        NavManager::LoginType = prefix.isEmpty() ? NavManager::LoggedIn : NavManager::Guest;
        for (const auto &[tab, root] : {std::pair{"课程", "LessonView"},
                                        {"老师", "SearchTeacherView"},
                                        {"课堂", "ClassView"},
                                        {"我的", "InfoView"}}) {
            app.tap(tab);
            EXPECT_THAT(app.screens(), ElementsAre(prefix + root));
        }
    }
    log.clear();
    // A tap on the tab that is already open must not rebuild its screen.
    app.tap("我的");
    EXPECT_THAT(log, testing::IsEmpty());

    NavManager::pushOverBar("B");
    app.settle();
    EXPECT_FALSE(app.shows("我的"));
    // The second tap follows after 250 ms at the same place. It must not remove another screen,
    // hence the single REMOVE_COMPLATE.
    for (int tap = 0; tap < 2; ++tap) {
        app.press({80, 70});
        app.release();
        Clock::advance(250ms);
    }
    app.settle();
    EXPECT_THAT(app.screens(), ElementsAre("InfoView"));
    EXPECT_EQ(log.count(REMOVE_COMPLATE), 1);
    EXPECT_TRUE(app.shows("我的"));
}

class IosScreenStack : public ScreenStack {
protected:
    // The device is chosen in the constructor, because SetUp() already starts the app on it.
    IosScreenStack() { app.useDevice(Device::Profile::Ios, {768, 1024}); }

    static Value hinted(StripHints hints) { return Value::record({{"hints", Value::object(hints)}}); }
    // Takes one pixel near the top edge and drops its alpha, so that it compares with plain RGB
    // colours.
    static QRgb strip() { return stage().grab().pixel(700, 5) & RGB_MASK; }
    void pop() {
        removeView(top());
        app.settle();
    }
};

TEST_F(IosScreenStack, TheStatusStripFollowsTheScreenOnShow) {
    app.swapTo("InfoView");
    EXPECT_EQ(strip(), StyleConfig::C1);
    app.push("B");
    EXPECT_EQ(strip(), StyleConfig::C6);
    pop();
    EXPECT_EQ(strip(), StyleConfig::C1);

    app.push("DemandDetailView", hinted({.colorInt = 0x123456}));
    // This screen brings no colour of its own, so the strip keeps that of the screen beneath.
    app.push("ReviewPlayer");
    EXPECT_EQ(strip(), 0x123456);
    pop();
    // Covers the hinted colour with an ordinary screen, to show that it comes back after the pop.
    app.push("B");
    EXPECT_EQ(strip(), StyleConfig::C6);
    pop();
    EXPECT_EQ(strip(), 0x123456);
    pop();
    EXPECT_EQ(strip(), StyleConfig::C6);

    app.swapTo("ClassView", hinted({.topStatus = true}));
    for (const bool cancelled : {false, true}) {
        // The colour after the pop depends on the screen just left: the panel colour normally, C6
        // if the sign was cancelled.
        app.push("LessonDetailsView", hinted({.cancelSign = cancelled}));
        pop();
        EXPECT_EQ(strip(), cancelled ? StyleConfig::C6 : StripRules::kLessonPanelColor);
    }
}

TEST_F(IosScreenStack, TheClockKeepsTheDisplayFullInLandscapeAndUnderTheMap) {
    TimeManager::Start();
    app.push("CompanyMapView", hinted({.fullScreen = true}));
    // The running clock sets the display state again as it ticks, so a second has to pass before
    // each check.
    app.advance(1s);
    EXPECT_TRUE(Device::isFullScreen());
    pop();
    app.advance(1s);
    EXPECT_FALSE(Device::isFullScreen());
    Comm::Rotate(Orientation::Landscape);
    app.advance(1s);
    EXPECT_TRUE(Device::isFullScreen());
}
