/*
 * Checks how a Scroll of 1000 × 800 answers drags, flicks, paging and jumps, and when it mounts
 * the rows inside it. Each test calls build first, which puts the scroll on the page and starts
 * logging its effect events. Gestures go through app, while jumpTo sets a position without a
 * finger. The results are read from the position, the page, the running tween or the event log.
 */
#include "widgets/Scroll.h"

#include "support/AppTest.h"
#include "widgets/ListBox.h"
#include "widgets/ListText.h"

using testing::ElementsAre;

namespace {

constexpr QPointF kMiddle(500, 400);

class Scrolling : public AppTest {
protected:
    // A window of 1000 × 800 at the origin.
    void build(QSizeF content) {
        scroll = make<Scroll>();
        scroll->setSize(1000, 800);
        scroll->setViewPort(make<Node>());
        resize(content);
        page().addChild(scroll);
        // A run of equal events is logged once, so a drag of many frames leaves a single
        // EFFECT_SCROLL and the log shows just the order of the phases.
        for (const auto *type : {Scroll::EFFECT_START, Scroll::EFFECT_SCROLL, Scroll::EFFECT_END}) {
            scroll->on(type, scroll.get(), [this](const Event &event) {
                if (events.isEmpty() || events.last() != event.type())
                    events << event.type();
            });
        }
    }
    // The content's size is that of one invisible hit rectangle. The scroll is not told of a
    // change here, so a test that resizes after build calls update() itself.
    void resize(QSizeF content) { scroll->viewPort()->graphics().clear().hitRect({{}, content}); }
    void dragBy(qreal dx, qreal dy, Duration time = 400ms) { app.drag(kMiddle, kMiddle + QPointF(dx, dy), time); }
    // Setting the position sends no event, so EFFECT_SCROLL is dispatched by hand for whatever
    // listens to it, such as the mounting of rows.
    void jumpTo(qreal position) {
        scroll->setVerticalScrollPosition(position);
        scroll->dispatch(Scroll::EFFECT_SCROLL);
    }
    [[nodiscard]] qreal position() const { return scroll->verticalScrollPosition(); }

    Ref<Scroll> scroll;
    QStringList events;
};

TEST_F(Scrolling, OnlyContentLargerThanTheWindowCanBePulledAndSpringsBack) {
    build({1000, 800});
    dragBy(0, 300);
    EXPECT_TRUE(events.isEmpty());

    // One unit more than the window's height is enough to make the content scrollable.
    resize({1000, 801});
    scroll->update();
    app.tapAt(kMiddle);
    EXPECT_THAT(events, ElementsAre("EFFECT_START"));

    app.press(kMiddle);
    app.moveTo(kMiddle + QPointF(200, 300));
    // The content is as wide as the window, so the 200 sideways are ignored. Past the top it
    // follows at half the finger's way: 300 gives 150.
    EXPECT_EQ(scroll->viewPort()->pos(), QPointF(0, 150));
    app.release();
    app.settle();
    EXPECT_EQ(position(), 0);
    EXPECT_THAT(events, ElementsAre("EFFECT_START", "EFFECT_SCROLL", "EFFECT_END"));
}

TEST_F(Scrolling, AFlickRunsLongOnlyOnAFastListThatIsAwayFromItsTop) {
    build({1000, 9000});
    const auto glidesLong = [&](bool fast, qreal start, Duration time) {
        scroll->_fastRun = fast;
        // The case before may have left its glide running, which would move the content away from
        // the new start.
        scroll->killTweens();
        jumpTo(start);
        app.press(kMiddle);
        app.moveTo(kMiddle - QPointF(0, 120), time);
        app.release();
        Clock::advance(400ms);
        // Even a short glide carries on past the 120 that the finger moved. After 400 ms only the
        // long one is still running.
        EXPECT_GT(position(), start + 120);
        return Tween::isRunning(scroll->viewPort().get());
    };
    EXPECT_TRUE(glidesLong(true, 500, 150ms));
    EXPECT_FALSE(glidesLong(true, 0, 150ms));
    EXPECT_FALSE(glidesLong(true, 500, 250ms));
    EXPECT_FALSE(glidesLong(false, 500, 150ms));
}

TEST_F(Scrolling, DelayTimeLengthensTheFlicksAndNotAPlainGlide) {
    build({1000, 9000});
    scroll->setDelayTime(500ms);
    scroll->setDelayTime(0ms);
    const auto glidesFor = [&](bool fast, Duration pressed) {
        scroll->_fastRun = fast;
        scroll->killTweens();
        jumpTo(500);
        app.press(kMiddle);
        app.moveTo(kMiddle - QPointF(0, 120), pressed);
        app.release();
        Duration glide{};
        // The glide is counted in whole frames, so the lengths are compared within 40 ms. The
        // limit of 5 s ends the loop if the tween never stops.
        while (Tween::isRunning(scroll->viewPort().get()) && glide < 5s) {
            Clock::advance(Tween::kFrame);
            glide += Tween::kFrame;
        }
        return glide;
    };
    EXPECT_NEAR(glidesFor(true, 150ms) / 1ms, 3500, 40);
    EXPECT_NEAR(glidesFor(true, 250ms) / 1ms, 300, 40);
    EXPECT_NEAR(glidesFor(false, 150ms) / 1ms, 300, 40);
}

TEST_F(Scrolling, APagerTurnsAtTheSlightestDragAndKeepsToItsPages) {
    build({3 * 1000 - 1, 800});
    scroll->pageScrollingEnabled = true;
    // This is the index of the last page, not a count: 2999 wide content has the pages 0, 1 and 2.
    EXPECT_EQ(scroll->totalPage(), 2);
    // A drag of 20 already turns the page, and drags beyond the first or last page change nothing.
    // Page 2 stands at 2000, though the content's edge would meet the window's at 1999.
    for (const auto &[dx, page] : {std::pair{50, 0}, {-20, 1}, {-50, 2}, {-50, 2}, {50, 1}, {50, 0}}) {
        dragBy(dx, 0, 16ms);
        EXPECT_EQ(scroll->page(), page);
        EXPECT_EQ(scroll->horizontalScrollPosition(), page * 1000);
    }
    // With this flag the same drag from page 0 goes a full page before the first one.
    scroll->_canScrollToOutArea = true;
    dragBy(50, 0);
    EXPECT_EQ(scroll->horizontalScrollPosition(), -1000);
}

TEST_F(Scrolling, NeedTopEndsOneGestureWhereItStands) {
    build({1000, 3000});
    scroll->_needTop = true;
    dragBy(0, 200);
    // The pull of 200 is halved to 100 and stays there instead of springing back. The flag is set
    // once, and the tap that follows brings the content home.
    EXPECT_EQ(position(), -100);
    EXPECT_EQ(events.last(), "EFFECT_END");
    app.tapAt(kMiddle);
    EXPECT_EQ(position(), 0);
}

TEST_F(Scrolling, AResetAskedForFromItsOwnFramesStillEnds) {
    build({1000, 3000});
    // The argument is the content's coordinate, so -2200 means position 2200, the furthest for
    // 3000 high content in an 800 high window. Each frame of the tween asks for the reset again,
    // and a restart at each request would keep it from ending.
    scroll->on(Scroll::EFFECT_SCROLL, scroll.get(), [this] { scroll->resetTween(-2200); });
    jumpTo(2400);
    Clock::advance(320ms);
    EXPECT_EQ(position(), 2200);
    EXPECT_EQ(events.last(), "EFFECT_END");
}

TEST_F(Scrolling, ContentThatShrankOutOfTheWindowComesBackSilently) {
    build({1000, 3000});
    scroll->setVerticalScrollPosition(2000);
    resize({1000, 500});
    scroll->update();
    app.settle();
    EXPECT_EQ(position(), 0);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(Scrolling, LeavingTheStageEndsTheGesture) {
    build({1000, 3000});
    app.press(kMiddle);
    // The finger is still down here. The later move and release must add no event, and the clip
    // mask must be gone.
    scroll->removeFromParent();
    app.moveTo({500, 100});
    app.release();
    EXPECT_THAT(events, ElementsAre("EFFECT_START"));
    EXPECT_EQ(scroll->clipMask(), nullptr);
}

TEST_F(Scrolling, RowsAndParagraphsAreMountedWhileTheyTouchTheWindow) {
    build({1000, 3000});
    const auto row = make<ListBox>(1000, 250, scroll);
    const auto paragraph = make<ListText>(250, scroll, "<p>第一条</p>");
    row->setY(500);
    paragraph->setY(500);
    // The items cover 500 to 750 and the window shows 800 from its position. At -300 its lower
    // edge just touches them, at 750 its upper edge does, and one unit further they are taken off.
    for (const auto &[at, mounted] : {std::pair{-301, false}, {-300, true}, {750, true}, {751, false}, {0, true}}) {
        jumpTo(at);
        EXPECT_EQ(row->onStage(), mounted) << at;
        EXPECT_EQ(paragraph->onStage(), mounted) << at;
    }
    EXPECT_TRUE(app.shows("第一条"));
    row->destory();
    paragraph->destory();
    // Without the two calls above, this jump would mount both items again, as position 0 did in
    // the loop.
    jumpTo(0);
    EXPECT_EQ(scroll->viewPort()->childCount(), 0);
}

TEST_F(Scrolling, ARowTellsATapFromASwipeAndFromAScroll) {
    build({1000, 3000});
    const auto row = make<ListBox>(1000, 1500, scroll);
    int taps = 0;
    row->on(ListBox::LIST_CLICK, row.get(), [&] { ++taps; });
    // One screen pixel in design units, so that the swipe distances are the same in pixels on any
    // scale.
    const qreal pixel = 1 / qorin::ScaleX;
    const auto isTap = [&](std::initializer_list<QPointF> path) {
        taps = 0;
        jumpTo(300);
        app.press(kMiddle);
        EXPECT_EQ(app.colorAt(kMiddle), StyleConfig::C7);
        for (const auto offset : path)
            app.moveTo(kMiddle + offset, 0ms); // one move each
        app.release();
        app.settle();
        EXPECT_EQ(app.colorAt(kMiddle), StyleConfig::C0);
        return taps == 1;
    };
    EXPECT_TRUE(isTap({}));
    // The results fit a comparison of the first move with the last: here 30 to 0 is 30 pixels and
    // still a tap, while 60 to 0 in the next case is a swipe.
    EXPECT_TRUE(isTap({{30 * pixel, 0}, {-30 * pixel, 0}, {0, 0}}));
    EXPECT_FALSE(isTap({{60 * pixel, 0}, {0, 0}}));
    EXPECT_TRUE(isTap({{60 * pixel, 0}})); // where the press began does not count, only the moves

    // The finger comes back to where it was, but the list has scrolled in between, so it is no
    // tap.
    EXPECT_FALSE(isTap({{0, 120}, {0, 0}}));
}

} // namespace
