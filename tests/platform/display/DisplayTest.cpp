/*
 * Exercises the display tree on the one shared stage, from layout and hit testing to painting and
 * tweens, and then the decoding of images. The fixture freezes the clock at zero, so tweens move
 * only as far as a test advances it. Mouse events go to the stage's window, and note() gathers
 * what listeners hear in one log, so that their order can be compared.
 */
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"
#include "platform/display/Tween.h"
#include "platform/media/Images.h"
#include "support/Loop.h"

#include <QApplication>
#include <QBackingStore>
#include <QMouseEvent>
#include <QWidget>
#include <gmock/gmock.h>

using testing::ElementsAre;

class DisplayTree : public testing::Test {
protected:
    DisplayTree() {
        Clock::freeze(0);
        stage().resize({200, 200});
        stage().show("");
    }

    static Ref<Node> box(Node &parent, const QRectF &area, QRgb color = 0xFF0000) {
        auto node = parent.addAt(area.topLeft());
        // The corner of the area goes into the node's position and only the size into its drawing,
        // so a box starts at (0, 0) in its own coordinates.
        node->graphics().fillRect({{}, area.size()}, color);
        return node;
    }

    static void mouse(QEvent::Type type, QPointF at) {
        QMouseEvent event(type, at, at, Qt::LeftButton, Qt::LeftButton, {});
        // sendEvent() delivers before it returns, so the log can be read right after the call.
        QApplication::sendEvent(stage().window(), &event);
    }

    // Drops the alpha byte, so that a pixel compares with a plain 0xRRGGBB.
    static QRgb pixel(int x, int y) { return stage().grab().pixel(x, y) & RGB_MASK; }

    void note(EventDispatcher &source, const QString &type, const QString &as, ListenOptions options = {}) {
        source.on(
            type, Owner::forever(), [this, as] { log << as; }, options);
    }

    QStringList log;
};

TEST_F(DisplayTree, SizeCoversChildrenWithScaleAndRotation) {
    const auto group = make<Node>();
    EXPECT_EQ(group->width(), 0);
    group->graphics().hitRect({0, 0, 10, 10});
    const auto child = box(*group, {20, 0, 30, 5});
    child->setVisible(false);
    // The hit area ends at x 10 and the child reaches from 20 to 50. Both count, although neither
    // can be seen.
    EXPECT_EQ(group->width(), 50);
    group->setWidth(100);
    EXPECT_EQ(group->scaleX(), 2);
    child->setRotation(90);
    // The quarter turn about (20, 0) lays the 30 by 5 box over x 15 to 20 and y 0 to 30. The
    // group's own scale of 2 plays no part in its local bounds.
    EXPECT_EQ(group->localBounds(), QRectF(0, 0, 20, 30));
    child->setClipRect({0, 0, 15, 5});
    // The clip cuts what the child adds to its parent from 30 to 15, but not the height that the
    // child reports for itself.
    EXPECT_EQ(group->height(), 15);
    EXPECT_EQ(child->height(), 30);
}

TEST_F(DisplayTree, ReparentingTellsTheWholeSubtreeButReorderingAndAdoptingDoNot) {
    const auto left = stage().add();
    const auto right = stage().add();
    const auto child = left->add();
    const auto grandchild = child->add();
    note(*grandchild, Node::RemovedFromStage, "off");
    note(*grandchild, Node::AddedToStage, "on");
    note(stage(), Node::Removed, "removed");
    right->addChild(child);
    right->add();
    // The child is already here, so this only moves it past the sibling just added, to index 1.
    right->addChild(child);
    EXPECT_EQ(right->indexOf(child.get()), 1);
    // Moves the child to another parent on the stage, as the first addChild() did, but without any
    // event.
    left->adopt(child);
    // All three come from the first move. The grandchild hears that it leaves before the stage
    // hears of the removal, and that it is back at the end.
    EXPECT_THAT(log, ElementsAre("off", "removed", "on"));
}

TEST_F(DisplayTree, TheTopmostShapeThatTakesInputIsHit) {
    const auto ground = box(stage(), {0, 0, 100, 100});
    const auto outline = ground->add();
    outline->graphics().strokeRoundRect({10, 10, 80, 80}, 10, {0, 4});
    const auto group = ground->add();
    const auto leaf = box(*group, {40, 40, 20, 20});
    leaf->setAlpha(0);
    const auto holder = ground->addAt({70, 70});
    holder->add<Picture>(QImage(10, 10, QImage::Format_ARGB32));

    // The line is 4 wide, around x 10. A point within the outline, such as (25, 50), touches no
    // line and falls through to the ground.
    EXPECT_EQ(stage().targetAt({10, 50}), outline.get());
    EXPECT_EQ(stage().targetAt({25, 50}), ground.get());
    // The picture is not a target itself, so the hit goes to the node that holds it.
    EXPECT_EQ(stage().targetAt({75, 75}), holder.get());
    EXPECT_EQ(stage().targetAt({150, 150}), &stage());
    group->setTakesInput(false);
    // The leaf is hit although its alpha is 0, and although its parent takes no input itself.
    EXPECT_EQ(stage().targetAt({50, 50}), leaf.get());
    group->setChildrenTakeInput(false);
    EXPECT_EQ(stage().targetAt({50, 50}), ground.get());
    group->setTakesInput(true);
    // With the children closed and the group open, a hit on the leaf's shape counts for the group.
    EXPECT_EQ(stage().targetAt({50, 50}), group.get());
    group->setMask(circlePath({50, 50}, 10));
    // The point is in the leaf's square, but about 12.7 from the centre of a mask with radius 10,
    // so the group is passed over.
    EXPECT_EQ(stage().targetAt({41, 41}), ground.get());
}

TEST_F(DisplayTree, PointerEventsAreCapturedThenBubbleAlongAFixedPath) {
    const auto parent = stage().add();
    const auto child = box(*parent, {0, 0, 50, 50});
    note(stage(), PointerEvent::Press, "stage down", {.capture = true});
    note(*parent, PointerEvent::Press, "parent down", {.capture = true});
    // The child leaves the tree in the middle of the dispatch, and its former parent must hear the
    // event all the same.
    child->on(PointerEvent::Press, child.get(), &Node::removeFromParent);
    // Keeps the event from the stage but not from the parent's other listeners: "parent up" is
    // still noted, "stage up" is not.
    parent->on(PointerEvent::Press, parent.get(), [](Event &event) { event.stopPropagation(); });
    note(*parent, PointerEvent::Press, "parent up");
    note(stage(), PointerEvent::Press, "stage up");
    mouse(QEvent::MouseButtonPress, {10, 10});
    EXPECT_THAT(log, ElementsAre("stage down", "parent down", "parent up"));
}

TEST_F(DisplayTree, AClickNeedsPressAndReleaseOnOneTargetAndTheStageHearsEveryRelease) {
    const auto target = box(stage(), {0, 0, 100, 100});
    note(*target, PointerEvent::Click, "click");
    note(*target, PointerEvent::Out, "out");
    note(stage(), PointerEvent::Release, "release");
    // The first round ends inside the box and gives a click after the release. The second ends
    // outside the stage: the target hears Out and no click follows, yet the stage still hears the
    // release.
    for (const QPointF end : {QPointF(90, 90), QPointF(-50, 500)}) {
        mouse(QEvent::MouseButtonPress, {10, 10});
        mouse(QEvent::MouseMove, end);
        mouse(QEvent::MouseButtonRelease, end);
    }
    EXPECT_THAT(log, ElementsAre("release", "click", "out", "release"));
}

TEST_F(DisplayTree, PaintsAlphaClipsAndMasks) {
    const auto faded = stage().add();
    faded->setAlpha(0.5);
    box(*faded, {0, 0, 20, 20}, 0x000000)->setAlpha(0.5);
    box(stage(), {50, 0, 50, 50})->setClipRect({0, 0, 10, 50});
    box(stage(), {0, 100, 50, 50})->setMask(circlePath({25, 25}, 25));
    // The alphas multiply: 0.5 * 0.5 leaves a quarter of black on white, and 255 * 0.75 is 191.
    EXPECT_NEAR(qRed(pixel(10, 10)), 191, 2);
    // The clip is 10 wide in the box's own coordinates. The box starts at x 50, so 59 is the last
    // column painted.
    EXPECT_EQ(pixel(59, 10), 0xFF0000);
    EXPECT_EQ(pixel(60, 10), 0xFFFFFF);
    EXPECT_EQ(pixel(25, 125), 0xFF0000);
    // Within the box, but about 32.5 from the centre of the mask, whose radius is 25.
    EXPECT_EQ(pixel(2, 102), 0xFFFFFF);
}

TEST_F(DisplayTree, KeepingTheAspectChangesWhatIsDrawnOnceAndNotTheLayout) {
    const auto layer = stage().add();
    layer->setScale(2, 1);
    stage().setAspectCorrection({0.5, 1});
    const auto group = layer->add();
    const auto square = box(*group, {10, 10, 40, 40});
    group->keepAspect();
    square->keepAspect(Qt::AlignLeft);
    EXPECT_EQ(group->bounds(), QRectF(10, 10, 40, 40));
    // By the layer's scale of 2 the square would cover x 20 to 100. Halved about its middle at 60,
    // it covers 40 to 80. If its own setting were applied on top of the group's, only 20 would be
    // left of the width.
    EXPECT_EQ(square->shownArea(square->localBounds()), QRectF(40, 10, 40, 40));
    // Hits follow what is drawn: x 30 lies in the uncorrected square only.
    EXPECT_EQ(stage().targetAt({30, 30}), &stage());
}

TEST_F(DisplayTree, RepaintsWhatChangedAndNothingElse) {
    const auto layer = stage().add();
    stage().setAspectCorrection({0.5, 1});
    const auto group = layer->add();
    group->keepAspect();
    const auto first = box(*group, {10, 10, 40, 40});
    const auto second = box(*group, {100, 60, 40, 40}, 0x00FF00);
    const auto hidden = box(*layer, {0, 0, 10, 10});
    hidden->setVisible(false);
    const auto detached = make<Node>();

    // The first entry changes nothing, so the paint awaited for it is the one still due from
    // building the tree.
    const std::function<void()> changes[] = {
        [] {},
        [&] { first->setX(30); },
        [&] {
            // The circle spans 50 to 90 both ways, outside the 40 by 40 box, so the area to
            // repaint has to grow with the shape.
            second->graphics().fillCircle({70, 70}, 20, 0x0000FF);
        },
        [&] { second->removeFromParent(); },
        [&] {
            layer->setClipRect({0, 0, 45, 30});
        },
        [&] { first->graphics().clear(); },
    };
    for (const auto &change : changes) {
        const int before = stage().paintCount();
        change();
        ASSERT_TRUE(runUntil([&] { return stage().paintCount() > before; }));
        // The backing store holds what the repaints so far have left on the screen, and grab()
        // gives the stage as it should look now. An area that was not repainted shows up as a
        // difference.
        const auto onScreen = *static_cast<QImage *>(stage().window()->backingStore()->paintDevice());
        EXPECT_EQ(onScreen.convertToFormat(QImage::Format_RGB32), stage().grab().convertToFormat(QImage::Format_RGB32));
    }

    // Neither node can be seen, one being hidden and the other not on the stage, so moving them
    // must cost no paint.
    const int before = stage().paintCount();
    Tween::to(hidden, 1s).x(100);
    Tween::to(detached, 1s).x(100);
    Clock::advance(500ms);
    // Lets a paint that was asked for run before the count is compared.
    QApplication::processEvents();
    EXPECT_EQ(stage().paintCount(), before);
}

TEST_F(DisplayTree, TweensFollowTheirEaseAndEndOnTheExactValue) {
    for (const auto &[ease, halfway] :
         {std::pair{Ease::QuadOut, 75.0}, {Ease::StrongOut, 96.875}, {Ease::ExpoOut, 96.875}}) {
        const auto node = make<Node>();
        node->setX(-500);
        Tween::to(node, 320ms).x(100).ease(ease).delay(160ms).then(node.get(), [this] { log << "done"; });
        node->setX(0); // the start is read after the delay
        // After the delay of 160 ms, 160 of the 320 ms have run. On the way from 0 to 100, QuadOut
        // gives 1 - 0.5^2 = 0.75, StrongOut 1 - 0.5^5 = 0.96875, and ExpoOut 1 - 2^-5, which is
        // the same number.
        Clock::advance(320ms);
        EXPECT_DOUBLE_EQ(node->x(), halfway);
        Clock::advance(160ms);
        EXPECT_EQ(node->x(), 100);
    }
    EXPECT_EQ(log.size(), 3);
}

TEST_F(DisplayTree, AReplacedKilledOrOrphanedTweenNeverCompletes) {
    const auto node = make<Node>();
    auto orphan = make<Node>();
    const auto never = [] { ADD_FAILURE(); };
    Tween::to(node, 100ms).x(10).y(10).then(Owner::forever(), never);
    // Takes over x alone. The first tween still brings y to 10, but it no longer counts as
    // completed.
    Tween::to(node, 100ms).x(20);
    Tween::to(orphan, 0ms).x(1).then(Owner::forever(), never);
    // Even a tween of 0 ms must not end inside the call that starts it, or its callback would have
    // failed the test before this line.
    orphan.reset();
    Clock::advance(200ms);
    EXPECT_EQ(node->pos(), QPointF(20, 10));

    // The tween is killed from its own progress handler, and must then stop without calling its
    // end.
    Tween::to(node, 0ms).x(0).onProgress(node.get(), [&] { Tween::kill(node); }).then(node.get(), never);
    Clock::advance(200ms);
    EXPECT_FALSE(Tween::isAnyRunning());
}

TEST_F(DisplayTree, AThrowComesToRestWithinItsBounds) {
    const auto endOf = [](qreal start, qreal velocity) {
        const auto node = make<Node>();
        node->setY(start);
        Tween::to(node, 300ms).throwY({.velocity = velocity, .min = -1000, .max = 0});
        // Goes a little past the 300 ms of the tween, so that y is the place of rest.
        Clock::advance(320ms);
        return node->y();
    };
    // At rest beyond the maximum, it is brought back to the limit. At rest within the limits, as
    // in the next case, it stays where it is.
    EXPECT_EQ(endOf(150, 0), 0);
    EXPECT_EQ(endOf(-500, 0), -500);
    EXPECT_EQ(endOf(-500, -1e5), -1000);
    EXPECT_LT(endOf(-500, -2000), endOf(-500, -500));
    EXPECT_GT(endOf(-500, 500), -500);
}

TEST(Images, ATurnedPhotoIsDecodedUpright) {
    QImage photo(40, 20, QImage::Format_RGB32);
    photo.fill(Qt::white);
    // What a camera held upright notes: orientation 6, a quarter turn clockwise.
    const auto exif = QByteArray::fromHex("ffe10022457869660000"
                                          "4d4d002a00000008"
                                          "0001011200030000000100060000"
                                          "00000000");
    // A JPEG starts with a marker of two bytes, and the orientation has to come right after it.
    const auto jpeg = Images::encodeJpeg(photo).insert(2, exif);
    EXPECT_EQ(Images::decode(jpeg).size(), QSize(20, 40));
    // The limit applies to the upright picture: 20 by 40 fits into 10 by 10 as 5 by 10.
    EXPECT_EQ(Images::decode(jpeg, {10, 10}).size(), QSize(5, 10));
}

TEST(Images, DecodeOnlyWholePicturesOfASaneSize) {
    QImage picture(400, 200, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    const auto png = Images::encodePng(picture);
    EXPECT_EQ(Images::decode(png, {100, 100}).size(), QSize(100, 50));
    // JPEG has no alpha, so what was transparent must come back as opaque white.
    EXPECT_EQ(Images::decode(Images::encodeJpeg(picture)).pixel(5, 5), 0xFFFFFFFF);

    const auto hugeBitmap =
        QByteArray::fromHex("424d36000000000000003600000028000000007000000070000001001800") + QByteArray(24, 0);
    // A drawing is refused here, although Clip can show one. Refusal means a null image.
    for (const auto &bytes : {QByteArray(), png.left(60), QByteArray("<svg width='9' height='9'/>"), hugeBitmap})
        EXPECT_TRUE(Images::decode(bytes).isNull());
}
