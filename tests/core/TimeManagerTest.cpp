/*
 * Checks the countdowns that TimeManager runs for many registrants on one tick of half a second.
 * Each registrant is a dispatcher that writes its name and the time shown into a common list, so
 * the order of the entries is the order of the calls, newest registrant first. The clock is frozen
 * and moved by hand, with shiftWall changing the date alone.
 */
#include "core/session/TimeManager.h"

#include "platform/events/Clock.h"
#include "support/Loop.h"

#include <gmock/gmock.h>

using namespace TimeManager;

namespace {

class Countdowns : public testing::Test {
protected:
    Countdowns() {
        Clock::freeze(1'700'000'000'000);
        Start();
        Clock::advance(500ms); // the silent first tick; the next one falls on a whole second
    }

    // The caller must keep the returned reference: a dispatcher that is dropped, like "gone"
    // below, is heard no more.
    Ref<EventDispatcher> registrant(const QString &name, double seconds) {
        auto dis = make<EventDispatcher>();
        dis->on(TIME_CHANGE, dis.get(), [this, name](const Value &time) { _heard << name + time["show"].toText(); });
        dis->on(NEED_GET_TIME, dis.get(), [this, name] { _heard << name + '?'; });
        setTimePoint(seconds, dis.get());
        return dis;
    }

    QString heardWithin(Duration time) {
        Clock::advance(time);
        return std::exchange(_heard, {}).join(' ');
    }

private:
    QStringList _heard;
};

} // namespace

TEST_F(Countdowns, RunTwiceASecondAndEndAtZero) {
    const auto a = registrant("a", 3.9);
    const auto past = registrant("past", -5);
    // The fraction of 3.9 does not count: half a second after registering, on the next whole
    // second, 2 is shown. Each value then comes twice and 0 once. A point already past reports 0 a
    // single time.
    EXPECT_EQ(heardWithin(10s), "past0 a2 a2 a1 a1 a0");
}

TEST_F(Countdowns, OnlyTheNewestLivingRegistrantHearsOfAJumpForward) {
    const auto a = registrant("a", 60);
    const auto b = registrant("b", 30);
    registrant("gone", 30);
    Clock::shiftWall(2s);
    // The tick that finds the date 2 s ahead only asks "b?"; the next shows 30 - 3 = 27. The later
    // shift of 1 s asks nothing.
    EXPECT_EQ(heardWithin(1s), "b? b27 a57");
    Clock::shiftWall(1s);
    EXPECT_EQ(heardWithin(500ms), "b25 a55");
    Clock::shiftWall(-1h);
    EXPECT_EQ(heardWithin(500ms), "b3625 a3655");
}

TEST_F(Countdowns, OutlastAStopWhichIsNoJump) {
    int upkeeps = 0;
    setDisplayKeeper([&] { ++upkeeps; });
    const auto a = registrant("a", 60);
    Stop();
    EXPECT_EQ(heardWithin(10s), "");
    Start();
    // 60 - 11 = 49: the time while stopped counts. The first tick after Start is silent but still
    // calls the keeper, hence two upkeeps.
    EXPECT_EQ(heardWithin(1s), "a49");
    EXPECT_EQ(upkeeps, 2);
}

TEST_F(Countdowns, RemovingTakesTheNewestOfThatDispatcher) {
    const auto a = registrant("a", 10);
    setTimePoint(20, a.get());
    const auto b = registrant("b", 30);
    removeTimePoint(a.get());
    // The point of 20 s goes and the older one of 10 s stays.
    EXPECT_EQ(heardWithin(500ms), "b29 a9");
}

TEST_F(Countdowns, AHandlerMayRemoveAndRegisterWithoutHarmingItsNeighbours) {
    const auto a = registrant("a", 10);
    const auto removed = registrant("removed", 10);
    const auto b = registrant("b", 1);
    const auto c = registrant("c", 20);
    b->once(TIME_CHANGE, b.get(), [&] {
        removeTimePoint(b.get());
        removeTimePoint(removed.get());
        setTimePoint(5, b.get());
    });
    // "removed" is dropped in mid-tick before its turn, and "a" behind it is not skipped. The
    // point registered by the handler waits for the next tick.
    EXPECT_EQ(heardWithin(1s), "c19 b0 a9 b5 c19 a9");
}
