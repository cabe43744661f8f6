/*
 * Checks how labels undo the uneven stretch of the layer they are shown in. The same tests run on
 * four screens; a label is made first and then added to the page, since the correction happens on
 * showing. The expected scale comes from counterScale(), which reads the factors of the current
 * screen, so the device has to be set before.
 */
#include "widgets/BaseText.h"

#include "core/base/CommDisplay.h"
#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "support/AppTest.h"

namespace {

struct Screen {
    Device::Profile profile;
    QSize size;

    // GoogleTest finds this by the type of its argument and prints a failing parameter as
    // 1080x2400 instead of raw bytes.
    friend void PrintTo(const Screen &screen, std::ostream *out) {
        *out << screen.size.width() << "x" << screen.size.height();
    }
};

// Labels on screens that stretch the design unevenly, or not at all.
class Labels : public AppTest, public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        app.useDevice(GetParam().profile, GetParam().size);
        app.startEmpty();
    }

    // What a counter-scaled node's own scale must be: the smaller layer factor over each of the two.
    static QSizeF counterScale() {
        // Factors of 1 across and 1.25 down, for example, give 1 and 0.8, so both directions end
        // at 1.
        const qreal smaller = std::min(qorin::ScaleX, qorin::ScaleY);
        return {smaller / qorin::ScaleX, smaller / qorin::ScaleY};
    }

    static Ref<BaseText> label(Align align) {
        return make<BaseText>("分数的加减法", 400, StyleConfig::F3, StyleConfig::C2, align);
    }

    static Ref<BaseText> paragraph() {
        return make<BaseText>(QString("分数的加减法").repeated(10), 900, StyleConfig::F3, StyleConfig::C2, Align::Left,
                              TextOptions{.wrap = true});
    }
};

TEST_P(Labels, AShownLabelIsCounterScaledAboutItsOriginAndACentredOneStaysCentred) {
    const auto scale = counterScale();
    // Scaling about the origin pulls the middle of a 400 wide label to the left, and the shift
    // makes up for it. At a scale of 0.75 the label is 300 wide, the shift is 200 * 0.25 = 50, and
    // the middle stays at 50 + 150 = 200.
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
        Comm::scaleToSmallSize(shown);
        EXPECT_DOUBLE_EQ(shown->scaleX(), scale.width());
        EXPECT_DOUBLE_EQ(shown->x(), 100 + shift);
    }
}

TEST_P(Labels, AWrappedLabelBreaksAtItsBoxAndKeepsTheHeightMeasuredWhenItWasMade) {
    const auto alone = paragraph();
    // Taken before the label is on the page, so the check below shows that the correction on
    // showing does not measure the box anew.
    const qreal made = alone->boxSize().height();
    page().addChild(alone);
    EXPECT_EQ(alone->lineCount(), 3);
    EXPECT_EQ(alone->boxSize().height(), made);
    EXPECT_EQ(made, alone->textHeight() + 2);
}

TEST_P(Labels, NothingInsideACounterScaledOrShapeKeepingGroupIsCorrectedAgain) {
    const auto scaled = Comm::scaleToSmallSize(make<Node>());
    const auto kept = Comm::keepAspect(make<Node>(), Qt::AlignLeft | Qt::AlignTop);
    for (const auto &group : {scaled, kept}) {
        // The group already corrects the stretch, so a second correction inside would shrink the
        // label twice. A centred label is used because a wrong shift would then show in x as well.
        const auto inside = group->addChild(label(Align::Center));
        page().addChild(group);
        EXPECT_EQ(inside->scaleX(), 1);
        EXPECT_EQ(inside->scaleY(), 1);
        EXPECT_EQ(inside->x(), 0);
    }
    const auto onScreen = scaled->childAt(0)->globalTransform();
    EXPECT_DOUBLE_EQ(onScreen.m11(), onScreen.m22()) << "drawn at one scale both ways";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, Labels,
    testing::Values(Screen{Device::Profile::Android, {1080, 1920}}, Screen{Device::Profile::Android, {1080, 2400}},
                    Screen{Device::Profile::Ios, {1536, 2048}}, Screen{Device::Profile::Android, {420, 630}}),
    [](const auto &info) {
        // Test names may hold letters, digits and underscores, hence the x between the sizes.
        return std::to_string(info.param.size.width()) + "x" + std::to_string(info.param.size.height());
    });

} // namespace
