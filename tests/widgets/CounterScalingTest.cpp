/*
 * Checks, on screens of several shapes, which nodes undo the uneven stretch from design units to
 * pixels and which let themselves be stretched. A corrected node carries the factors of
 * counterScale, and a stretched one keeps a scale of 1. Since a node's bounds include its own
 * scale, positions are mostly checked on bounds, as drawn, to show that a corrected node still
 * sits where the design wants it. Correction happens when a node is put on the page, so several
 * tests measure before and after that step.
 */
#include "core/base/CommDisplay.h"
#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "core/shell/AlertBoxes.h"
#include "exams/AnswerPhoto.h"
#include "exams/AnwserCardBox.h"
#include "exams/IndexQuestionBtn.h"
#include "support/AppTest.h"
#include "widgets/BaseBtn.h"
#include "widgets/BaseText.h"
#include "widgets/BitMapBtn.h"
#include "widgets/ChoseBox.h"
#include "widgets/CoverPicture.h"
#include "widgets/EmptyPanel.h"
#include "widgets/ListErrorBox.h"
#include "widgets/PopMessageManager.h"
#include "widgets/PullToRefresh.h"
#include "widgets/RefIcon.h"
#include "widgets/ScaleBtn.h"
#include "widgets/StarBox.h"

namespace {

struct Screen {
    Device::Profile profile;
    QSize size;

    // Found by GoogleTest through the argument's type, so a failing case names its screen size
    // instead of printing raw bytes.
    friend void PrintTo(const Screen &screen, std::ostream *out) {
        *out << screen.size.width() << "x" << screen.size.height();
    }
};

// What labels and widgets counter-scale, and what they leave to the layers' stretch, on screens of every shape.
class CounterScaling : public AppTest, public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        // The device has to be set before the app starts, since the scales follow from its size.
        app.useDevice(GetParam().profile, GetParam().size);
        app.startEmpty();
    }

    static QSizeF counterScale() {
        // The axis with the smaller scale is left alone and the other is brought down to it. With
        // scales of 1 across and 1.25 down the result is 1 and 0.8, and both axes then draw at 1.
        const qreal smaller = std::min(qorin::ScaleX, qorin::ScaleY);
        return {smaller / qorin::ScaleX, smaller / qorin::ScaleY};
    }

    static void expectCounterScaled(const Node &node) {
        EXPECT_DOUBLE_EQ(node.scaleX(), counterScale().width());
        EXPECT_DOUBLE_EQ(node.scaleY(), counterScale().height());
    }

    static void expectStretched(const Node &node) {
        EXPECT_EQ(node.scaleX(), 1);
        EXPECT_EQ(node.scaleY(), 1);
    }

    // Made but not put on a page, so the caller decides when it is corrected.
    static Ref<BaseText> label(Align align) {
        return make<BaseText>("分数的加减法", 400, StyleConfig::F3, StyleConfig::C2, align);
    }

    static Ref<BaseText> paragraph() {
        return make<BaseText>(QString("分数的加减法").repeated(10), 900, StyleConfig::F3, StyleConfig::C2, Align::Left,
                              TextOptions{.wrap = true});
    }

    template <class T>
    static Ref<T> only(const Node &within) {
        Ref<T> found;
        // The cast is there to call subtree, which a const node does not offer; the nodes are not
        // changed.
        for (const auto &node : const_cast<Node &>(within).subtree()) {
            if (auto typed = std::dynamic_pointer_cast<T>(node)) {
                // Two matches are reported as a failure instead of one being picked silently, so
                // tests need not know where in the tree the node sits.
                EXPECT_FALSE(found) << "more than one";
                found = typed;
            }
        }
        EXPECT_TRUE(found);
        return found;
    }
};

TEST_P(CounterScaling, AShownLabelIsCounterScaledAboutItsOriginAndACentredOneStaysCentred) {
    const auto scale = counterScale();
    // A centred label moves by half the width it loses. In a box of 400 at scale 0.75 that is 200
    // × 0.25 = 50, so its middle is 100 + 50 + 150 = 300, as before. Left and right aligned labels
    // keep their x.
    for (const auto &[align, shift] :
         {std::pair(Align::Left, 0.0), {Align::Center, 200 * (1 - scale.width())}, {Align::Right, 0.0}}) {
        SCOPED_TRACE(int(align));
        const auto shown = label(align);
        shown->setPos(100, 300);
        page().addChild(shown);
        EXPECT_DOUBLE_EQ(shown->scaleX(), scale.width());
        EXPECT_DOUBLE_EQ(shown->scaleY(), scale.height());
        EXPECT_DOUBLE_EQ(shown->x(), 100 + shift);
        EXPECT_DOUBLE_EQ(shown->y(), 300);
        EXPECT_DOUBLE_EQ(shown->width(), 400 * scale.width());

        page().addChild(shown); // shown again: nothing more happens
        // Asking for the correction outright must not multiply the scale a second time either.
        Comm::scaleToSmallSize(shown);
        EXPECT_DOUBLE_EQ(shown->scaleX(), scale.width());
        EXPECT_DOUBLE_EQ(shown->x(), 100 + shift);
    }
}

TEST_P(CounterScaling, AWrappedLabelBreaksAtItsBoxAndKeepsTheHeightMeasuredWhenItWasMade) {
    const auto alone = paragraph();
    // Taken before the label is on the page; code that lays out by this height would go wrong if
    // showing the label changed it.
    const qreal made = alone->boxSize().height();
    page().addChild(alone);
    // Three lines on each screen, because the text breaks at 900 of its own units, whatever the
    // scale.
    EXPECT_EQ(alone->lineCount(), 3);
    EXPECT_EQ(alone->boxSize().height(), made);
    EXPECT_EQ(made, alone->textHeight() + 2);
}

TEST_P(CounterScaling, NothingInsideACounterScaledOrShapeKeepingGroupIsCorrectedAgain) {
    const auto scaled = Comm::scaleToSmallSize(make<Node>());
    const auto kept = Comm::keepAspect(make<Node>(), Qt::AlignLeft | Qt::AlignTop);
    for (const auto &group : {scaled, kept}) {
        // The label joins the group before the group is on the page, so the correction comes upon
        // both together and has to notice the group.
        const auto inside = group->addChild(label(Align::Center));
        page().addChild(group);
        EXPECT_EQ(inside->scaleX(), 1);
        EXPECT_EQ(inside->scaleY(), 1);
        // A centred label is used because a wrong second correction would also shift its x.
        EXPECT_EQ(inside->x(), 0);
    }
    const auto onScreen = scaled->childAt(0)->globalTransform();
    EXPECT_DOUBLE_EQ(onScreen.m11(), onScreen.m22()) << "drawn at one scale both ways";
}

TEST_P(CounterScaling, AToastsLabelKeepsItsShapeInTheMiddleOfItsStretchedBackground) {
    PopMessageManager::addMessage("分数的加减法");
    // The newest toast is the last child of the layer.
    const auto box = qorin::PopSp->childAt(qorin::PopSp->childCount() - 1);
    const auto label = only<BaseText>(*box);
    expectStretched(*box);
    expectCounterScaled(*label);
    // The background leaves 70 units at each side and 30 above and below the text box, which is
    // the text height plus 2. It is sized from the unscaled label, so the label as drawn may have
    // more room around it.
    const QRectF background(0, 0, label->textWidth() + 140, label->textHeight() + 2 + 60);
    EXPECT_EQ(box->localBounds(), background);
    EXPECT_NEAR(label->bounds().center().x(), background.center().x(), 1e-6);
    EXPECT_NEAR(label->bounds().center().y(), background.center().y(), 1e-6);
}

TEST_P(CounterScaling, AnAlertsMessageAloneIsCounterScaledAndBreaksAtTheBoxsWidth) {
    const auto text = QString("网络连接失败，请检查网络设置后重试。").repeated(3);
    const auto box = place<AlertOkBox>({90, 710}, text);
    // Relies on the message being the last child the box adds.
    const auto message = std::dynamic_pointer_cast<BaseText>(box->childAt(box->childCount() - 1));
    ASSERT_TRUE(message);
    expectStretched(*box);
    expectCounterScaled(*message);
    expectStretched(*box->_okBtn);
    // Never put on the page, so it stays uncorrected and shows how the text breaks at a width of
    // 900.
    const auto unscaled =
        make<BaseText>(text, 900, StyleConfig::F2, StyleConfig::C2, Align::Center, TextOptions{.wrap = true});
    EXPECT_EQ(message->lineCount(), unscaled->lineCount());
    // Guards the comparison above: with text that fits one line, equal counts would prove nothing.
    EXPECT_GT(message->lineCount(), 1);
    EXPECT_NEAR(message->bounds().center().x(), 450, 1e-6);
    EXPECT_NEAR(message->bounds().center().y(), 200, 1e-6);
}

TEST_P(CounterScaling, AnEmptyPanelCounterScalesItsPictureAndTextButNotItsButton) {
    const auto panel = place<EmptyPanel>({0, 150}, QSizeF(1080, 1770),
                                         EmptyOptions{.text = "还没有课程", .top = 345, .buttonText = "去选课"});
    const auto button = only<BaseBtn>(*panel);
    const auto group = panel->childAt(0);
    // The group holds the picture first and the text second; the button is found by its type,
    // wherever it is.
    const auto picture = group->childAt(0);
    const auto text = std::dynamic_pointer_cast<BaseText>(group->childAt(1));
    ASSERT_TRUE(text);
    expectCounterScaled(*picture);
    expectCounterScaled(*text);
    expectStretched(*button);
    EXPECT_EQ(button->bounds().size(), QSizeF(400, 107));
    EXPECT_NEAR(picture->bounds().center().x(), 540, 1e-6);
    // The top asked for is that of the picture, measured in the panel, so the group's own offset
    // is added.
    EXPECT_EQ(picture->y() + group->y(), 345);
    // The 25 units start at the picture's bottom as drawn; counted from its unscaled height, the
    // gap would grow on tall screens.
    EXPECT_EQ(text->y(), picture->bottom() + 25);
}

TEST_P(CounterScaling, TheRefreshStripIsCounterScaledAndCentredAsAWhole) {
    const auto body = make<Node>();
    // Higher than the 1770 of the scroll, so there is something to scroll.
    body->graphics().fillRect({0, 0, 1080, 3000}, 0xFFFFFF);
    const auto content = make<Node>();
    content->addChild(body);
    const auto scroll = make<Scroll>();
    scroll->setSize(1080, 1770);
    scroll->setViewPort(content);
    place<PullToRefresh>({0, 150}, scroll, body);
    page().addChild(scroll)->setY(150);

    // A pull of 500 units down and a release start the refresh, and the strip is then looked up in
    // the scrolled content.
    app.press({540, 400});
    app.moveTo({540, 900});
    app.release();
    app.settle();
    const auto strip = std::dynamic_pointer_cast<ListRefLoadingArea>(content->childByName("refSp"));
    ASSERT_TRUE(strip);
    expectCounterScaled(*strip);
    EXPECT_NEAR(strip->bounds().center().x(), 540, 1e-6);
    // The strip carries the correction for all it holds; a child with its own would be corrected
    // twice.
    for (const auto &inside : strip->children())
        expectStretched(*inside);
}

TEST_P(CounterScaling, ThePullIndicatorsArrowIsCentredAsDrawnWithItsLabelUnderIt) {
    // Placed at 390, so that the middle at 150 inside it falls on 540, the middle of the page.
    const auto indicator = place<RefIcon>({390, 300});
    const auto arrow = only<Picture>(*indicator);
    const auto label = only<BaseText>(*indicator);
    expectStretched(*indicator);
    expectCounterScaled(*arrow);
    expectCounterScaled(*label);
    EXPECT_NEAR(arrow->bounds().center().x(), 150, 1e-6);
    EXPECT_NEAR(arrow->bounds().center().y(), 80, 1e-6);
    EXPECT_DOUBLE_EQ(label->y(), arrow->bottom());
    indicator->needRefStatus();
    // The picture is looked up again, so the check holds whether the new look reuses the node or
    // replaces it.
    EXPECT_EQ(arrow->bounds(), only<Picture>(*indicator)->bounds()) << "the release look keeps the arrow's place";
}

TEST_P(CounterScaling, AnErrorPanelCentresItsPictureAndTextFiftyUnitsApartAsDrawn) {
    const auto box = place<ListErrorBox>({0, 150}, 1080, 1770, Callback<>());
    const auto picture = only<Picture>(*box);
    const auto text = only<BaseText>(*box);
    expectCounterScaled(*picture);
    expectCounterScaled(*text);
    EXPECT_NEAR(picture->bounds().center().x(), 540, 1e-6);
    EXPECT_NEAR(text->bounds().center().x(), 540, 1e-6);
    // Both ends of the gap are taken as drawn, so it stays 50 units on each screen.
    EXPECT_NEAR(text->y() - picture->bottom(), 50, 1e-6);
    // Picture, gap and text are centred as one block: its top and bottom average to 885, half the
    // panel's height.
    EXPECT_NEAR((picture->y() + text->bottom()) / 2, 1770 / 2.0, 1e-6);
}

TEST_P(CounterScaling, ACheckBoxAndARowOfStarsAreCounterScaledAsAWholeAboutTheirOrigin) {
    const auto box = place<ChoseBox>({100, 300});
    expectCounterScaled(*box);
    // The scale is on the box, so its picture must not have one of its own.
    expectStretched(*only<Picture>(*box));
    EXPECT_EQ(box->pos(), QPointF(100, 300));
    // Shrinking about the origin leaves the position as given and takes the loss from the right or
    // the bottom of the 80 units.
    EXPECT_EQ(box->bounds().size(), QSizeF(80 * counterScale().width(), 80 * counterScale().height()));

    const auto stars = place<StarBox>({100, 500}, 3);
    expectCounterScaled(*stars);
    EXPECT_EQ(stars->pos(), QPointF(100, 500));
    for (const auto &star : stars->children())
        expectStretched(*star);

    // Inside a group that keeps its shape already, neither is corrected again.
    const auto group = Comm::keepAspect(make<Node>());
    const auto inner = group->add<ChoseBox>();
    page().addChild(group);
    expectStretched(*inner);
}

TEST_P(CounterScaling, AnAnswerPhotosBandStretchesWithItsPanelAndItsFullViewFillsTheScreenInShape) {
    // One helper turns an area in page units into pixels and the other gives the pixels a node
    // covers, so the two can be compared whatever scales lie between.
    const auto onScreen = [this](const QRectF &area) { return page().globalTransform().mapRect(area); };
    const auto drawn = [](const Node &node) { return node.globalTransform().mapRect(node.localBounds()); };

    const auto band = page().addChild(AnswerPhoto::thumbnail(QImage(800, 600, QImage::Format_RGB32)));
    band->setPos(290, 1000);
    // The photo is 4:3 but the band is 500 by 250 page units, stretched along with the panel.
    EXPECT_EQ(drawn(*only<Picture>(*band)), onScreen({290, 1000, 500, 250}));

    const auto screen = onScreen(Comm::designArea());
    // The same reference is used for both photos, and only would report a picture left over from
    // the first.
    Ref<Node> layer;
    // The wide photo is turned: 3000 by 1000 stands as 1000 by 3000, a shape of 1/3. The upright
    // one keeps its 0.5.
    for (const auto &[photo, shape] : {std::pair(QSize(1000, 2000), 0.5), {QSize(3000, 1000), 1 / 3.0}}) {
        SCOPED_TRACE(photo.width());
        AnswerPhoto::showFullScreen(page(), layer, QImage(photo, QImage::Format_RGB32), 0, AnswerPhoto::Turn::Landscape,
                                    AnswerPhoto::Fit::Screen);
        const auto shown = drawn(*only<Picture>(*layer));
        EXPECT_NEAR(shown.width() / shown.height(), shape, 0.01);
        EXPECT_NEAR(shown.center().x(), screen.center().x(), 1);
        EXPECT_NEAR(shown.center().y(), screen.center().y(), 1);
        EXPECT_TRUE(screen.adjusted(-1, -1, 1, 1).contains(shown));
        // In at least one direction less than 2 pixels may stay free; together with the shape and
        // the containment above, this shows the photo could not be larger.
        EXPECT_LT(std::min(screen.width() - shown.width(), screen.height() - shown.height()), 2) << "as large as fits";
    }
}

TEST_P(CounterScaling, ABouncingIconShrinksTowardsTheCornerThatCentresItUnscaled) {
    const auto button = make<ScaleBtn>("/res/global/bt_back_n.png", ScaleBtn::HitArea::Enlarged);
    const auto picture = only<Picture>(*button);
    // Measured before the button is shown, while the picture still has its full size.
    const QSizeF made = picture->bounds().size();
    page().addChild(button)->setPos(60, 75);
    expectCounterScaled(*picture);
    expectStretched(*button);
    // The offset stays half the unscaled size. An icon of 100 at scale 0.8 runs from -50 to 30, so
    // it draws in towards its upper left corner and not about its middle.
    EXPECT_EQ(picture->pos(), QPointF(-made.width() / 2, -made.height() / 2));
}

TEST_P(CounterScaling, APictureButtonThatAsksForItIsCounterScaledWithItsArea) {
    // The last argument asks for the correction. The button's bounds shrink with the picture; the
    // second button leaves the argument out and keeps its full 110 by 110.
    const auto scaled =
        place<BitMapBtn>({900, 1500}, "/res/global/bt_backtop.png", "/res/global/bt_backtop_pressed.png",
                         QSizeF(150, 150), BitMapBtn::Mode::Press, true);
    expectCounterScaled(*scaled);
    expectStretched(*only<Picture>(*scaled));
    EXPECT_EQ(scaled->bounds().size(), QSizeF(150 * counterScale().width(), 150 * counterScale().height()));

    const auto stretched = place<BitMapBtn>({100, 1500}, "/res/global/bt_display_n.png", "/res/global/bt_display_s.png",
                                            QSizeF(110, 110), BitMapBtn::Mode::Toggle);
    expectStretched(*stretched);
    EXPECT_EQ(stretched->bounds().size(), QSizeF(110, 110));
}

TEST_P(CounterScaling, AListCoverIsShownWholeAndCounterScaled) {
    const auto cover = place<CoverPicture>({30, 100}, CoverPicture::kShippedSize, CoverFit::Whole);
    cover->setSubject(2);
    app.settle();
    const auto picture = only<Picture>(*cover);
    ASSERT_FALSE(picture->image().isNull());
    expectCounterScaled(*picture);
    // The picture node has the image's own size, so the scale it carries is the correction alone
    // and not a fitting to the box.
    EXPECT_EQ(picture->localBounds().size(), QSizeF(picture->image().size()));
    EXPECT_NEAR(picture->bounds().center().y(), CoverPicture::kShippedSize.height() / 2, 1e-6);
    // Centred down the box but flush with its left edge.
    EXPECT_EQ(picture->x(), 0);
    const auto whole = picture->globalTransform().mapRect(picture->localBounds());
    // shownArea gives what is left after clipping, so being equal to the whole area means that the
    // box hides none of the cover.
    EXPECT_EQ(picture->shownArea(picture->localBounds()), whole) << "nothing of it cut off";
}

TEST_P(CounterScaling, AQuestionButtonCounterScalesAsAWholeAndAnAnswerCellOnlyItsLabel) {
    const auto button = place<IndexQuestionBtn>({}, "12");
    const auto number = only<BaseText>(*button);
    expectCounterScaled(*button);
    expectStretched(*number);
    // The button carries the scale, so the number is placed in plain, unscaled units.
    EXPECT_EQ(number->pos(), QPointF(0, (IndexQuestionBtn::kSize.height() - number->textHeight()) / 2));

    // Both kinds of cell are tried, since their labels must be corrected alike.
    for (const auto kind : {AnwserCardBox::Kind::Answered, AnwserCardBox::Kind::Unanswered}) {
        const auto cell = place<AnwserCardBox>({}, 3, kind);
        const auto label = only<BaseText>(*cell);
        expectStretched(*cell);
        expectCounterScaled(*label);
        EXPECT_NEAR(label->bounds().center().x(), AnwserCardBox::kSize.width() / 2, 1e-6);
        // Across, the label is centred as drawn; down, its place comes from the unscaled text
        // height, so it keeps the same y on each screen.
        EXPECT_DOUBLE_EQ(label->y(), (AnwserCardBox::kSize.height() - label->textHeight()) / 2);
    }
}

// The first screen has the shape of the design, where the correction is 1 and both kinds of node
// look alike. The second is taller, which shrinks heights; the last two are wider, which shrinks
// widths.
INSTANTIATE_TEST_SUITE_P(
    Screens, CounterScaling,
    testing::Values(Screen{Device::Profile::Android, {1080, 1920}}, Screen{Device::Profile::Android, {1080, 2400}},
                    Screen{Device::Profile::Ios, {1536, 2048}}, Screen{Device::Profile::Android, {420, 630}}),
    [](const auto &info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and each name
        // must differ from the others.
        return std::to_string(info.param.size.width()) + "x" + std::to_string(info.param.size.height());
    });

} // namespace
