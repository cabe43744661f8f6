#include "widgets/BaseText.h"

#include "core/base/StyleConfig.h"
#include "support/AppTest.h"

// A 3:4 tablet stretches the design space more across than down, so labels are drawn narrower than their boxes.
class Labels : public AppTest {
protected:
    void SetUp() override {
        app.useDevice(Device::Profile::Ios, {1536, 2048});
        app.startEmpty();
    }

    static Ref<BaseText> paragraph() {
        return make<BaseText>(QString("分数的加减法").repeated(10), 900, StyleConfig::F3, StyleConfig::C2, Align::Left,
                              TextOptions{.wrap = true});
    }
};

TEST_F(Labels, AWrappedLabelFillsItsBoxAndRefitsInsideANodeThatKeepsItsAspect) {
    const auto alone = page().addChild(paragraph());
    const auto shownWidth = [](const BaseText &label, const QRectF &area) { return label.shownArea(area).width(); };
    EXPECT_GT(shownWidth(*alone, alone->textArea()), 0.95 * shownWidth(*alone, {{}, alone->boxSize()}));
    EXPECT_EQ(alone->lineCount(), 2);

    const auto group = place<Node>({0, 800});
    group->keepAspect(Qt::AlignLeft | Qt::AlignTop); // drawn narrower as a whole, so its label wraps at its box
    const auto inside = group->addChild(paragraph());
    EXPECT_EQ(inside->lineCount(), 3);
    EXPECT_EQ(inside->height(), inside->textHeight() + 2);
}
