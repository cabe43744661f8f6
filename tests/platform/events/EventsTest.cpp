/*
 * Pins down when handlers run and when they no longer do, for dispatched events, for timers, and
 * for results that come back through the event loop. An Ear is owner and counter in one: a handler
 * registered under it ends with it, and its count shows how many calls came through.
 */
#include "platform/events/Async.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/Timer.h"
#include "support/Loop.h"

#include <gmock/gmock.h>

namespace {

struct Ear : Owner {
    void hear() { ++heard; }

    int heard = 0;
};

} // namespace

TEST(Events, RunByPriorityThenRegistrationAndAMethodRegistersOnce) {
    EventDispatcher source;
    Ear ear;
    QString order;
    source.on("x", &ear, [&] { order += 'a'; });
    source.on("x", &ear, [&] { order += 'b'; }, {.priority = 1});
    source.once("x", &ear, [&] { order += 'c'; });
    source.on("x", &ear, &Ear::hear);
    source.on("x", &ear, &Ear::hear);
    source.dispatch("x");
    source.off("x", &ear, &Ear::hear);
    source.dispatch("x");
    // The first dispatch gives "bac", since b has the higher priority, and the second "ba", since
    // c was registered for one run only.
    EXPECT_EQ(order, "bacba");
    // Registering the method twice made one call, and a single off() was enough to end it before
    // the second dispatch.
    EXPECT_EQ(ear.heard, 1);
}

TEST(Events, ADispatchWalksASnapshotButSkipsOwnersThatHaveGone) {
    EventDispatcher source;
    Ear first;
    Ear removed;
    Ear added;
    auto deleted = std::make_unique<Ear>();
    source.once("x", &first, [&] {
        // Too late for this dispatch, whose snapshot still holds the listener, so `removed` hears
        // it once. `added` is not in the snapshot. `deleted` is, but its owner has gone by then.
        source.off("x", &removed);
        source.on("x", &added, &Ear::hear);
        deleted.reset();
    });
    source.on("x", &removed, &Ear::hear);
    source.on("x", deleted.get(), [] { ADD_FAILURE(); });
    source.dispatch("x");
    EXPECT_EQ(removed.heard, 1);
    EXPECT_EQ(added.heard, 0);
}

TEST(Events, AHandlerMayReleaseItsOwnOwner) {
    EventDispatcher source;
    auto ear = make<Ear>();
    const std::weak_ptr watch = ear;
    source.on("x", ear.get(), [&] {
        // Gives up the test's only strong reference. The dispatch has to hold another until the
        // handler returns, or the handler would go on under a destroyed owner.
        ear.reset();
        EXPECT_FALSE(watch.expired());
    });
    source.dispatch("x");
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(source.hasListener("x"));
}

TEST(Events, PassingOneOnSharesItsPayloadAndItsLogFormHidesIt) {
    EventDispatcher first;
    EventDispatcher second;
    const auto record = Value::record({{"token", "secret"}});
    first.on("x", &first, [&](ParamEvent &event) {
        // Passing the event on must leave its target as it was. The payload is shared, so the mark
        // set by the second listener can be read from `record` at the end.
        second.dispatch(event);
        EXPECT_EQ(event.target(), &first);
        EXPECT_FALSE(event.toString().contains("secret"));
    });
    second.on("x", &second, [](const Value &data) { data.set("seen", true); });
    first.dispatch("x", record);
    EXPECT_TRUE(record["seen"]);
}

TEST(Timers, FollowTheClockAndEndWithTheirOwner) {
    Clock::freeze(0);
    Ear ear;
    Timer timer(100ms, {&ear, &Ear::hear});
    timer.start();
    Clock::advance(90ms);
    timer.start(); // does not start afresh
    // Moves the wall clock alone. The timer counts 90 + 210 ms, which is three beats, and the wall
    // clock ends at 3,600,000 + 300 ms.
    Clock::shiftWall(1h);
    Clock::advance(210ms);
    EXPECT_EQ(ear.heard, 3);
    EXPECT_EQ(Clock::wallMs(), 3'600'300);

    Timer::after(10ms, &ear, &Ear::hear);
    // Ends both the callback just set and the timer that is still running, hence no live timers at
    // the end.
    ear.cancelCallbacks();
    Clock::advance(1s);
    EXPECT_EQ(ear.heard, 3);
    EXPECT_EQ(Timer::liveTimers(), 0);
}

TEST(Timers, RunOnTheRealClockWithoutCatchingUp) {
    Ear ear;
    Timer timer(2ms, {&ear, &Ear::hear});
    timer.start();
    // Holds up the event loop for 200 ms, time for about 100 beats of 2 ms. A count below 50 shows
    // that missed beats are not made up for.
    for (const auto end = Clock::now() + 200ms; Clock::now() < end;) {
    } // the app is suspended
    ASSERT_TRUE(runUntil([&] { return ear.heard > 0; }));
    EXPECT_LT(ear.heard, 50);
}

TEST(Async, ResultsComeLaterAndOnlyToOwnersThatAreLeft) {
    Ear ear;
    auto gone = make<Ear>();
    runInBackground([] { return 5; }, Callback<int>(&ear, [&](int result) { ear.heard += result; }));
    post({&ear, &Ear::hear});
    post({gone.get(), [] { ADD_FAILURE(); }});
    // The callback is already queued when its owner goes, and must be dropped.
    gone.reset();
    EXPECT_EQ(ear.heard, 0);
    ASSERT_TRUE(runUntil([] { return PendingWork::count() == 0; }));
    // 5 from the background result and 1 from the posted call.
    EXPECT_EQ(ear.heard, 6);
}
