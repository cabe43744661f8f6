#include "core/base/qorin.h"
#include "exams/AnwserCardBox.h"
#include "exams/IndexQuestionBtn.h"
#include "support/AppTest.h"
#include "widgets/BaseBtn.h"
#include "widgets/BaseText.h"
#include "widgets/CoverPicture.h"
#include "widgets/EmptyPanel.h"
#include "widgets/PopMessageManager.h"
#include "widgets/PullToRefresh.h"

namespace {

struct Screen {
    Device::Profile profile;
    QSize size;

    friend void PrintTo(const Screen &screen, std::ostream *out) {
        *out << screen.size.width() << "x" << screen.size.height();
    }
};

// What the widgets counter-scale, and what they leave to the layers' stretch, on screens of every shape.
class CounterScaling : public AppTest, public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        app.useDevice(GetParam().profile, GetParam().size);
        app.startEmpty();
    }

    static QSizeF counterScale() {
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

    template <class T>
    static Ref<T> only(const Node &within) {
        Ref<T> found;
        for (const auto &node : const_cast<Node &>(within).subtree()) {
            if (auto typed = std::dynamic_pointer_cast<T>(node)) {
                EXPECT_FALSE(found) << "more than one";
                found = typed;
            }
        }
        EXPECT_TRUE(found);
        return found;
    }
};

TEST_P(CounterScaling, AToastsLabelKeepsItsShapeInTheMiddleOfItsStretchedBackground) {
    PopMessageManager::addMessage("分数的加减法");
    const auto box = qorin::PopSp->childAt(qorin::PopSp->childCount() - 1);
    const auto label = only<BaseText>(*box);
    expectStretched(*box);
    expectCounterScaled(*label);
    const QRectF background(0, 0, label->textWidth() + 140, label->textHeight() + 2 + 60);
    EXPECT_EQ(box->localBounds(), background);
    EXPECT_NEAR(label->bounds().center().x(), background.center().x(), 1e-6);
    EXPECT_NEAR(label->bounds().center().y(), background.center().y(), 1e-6);
}

TEST_P(CounterScaling, AQuestionButtonCounterScalesAsAWholeAndAnAnswerCellOnlyItsLabel) {
    const auto button = qorin::ViewSp->add<IndexQuestionBtn>("12");
    const auto number = only<BaseText>(*button);
    expectCounterScaled(*button);
    expectStretched(*number);
    EXPECT_EQ(number->pos(), QPointF(0, (IndexQuestionBtn::kSize.height() - number->textHeight()) / 2));

    for (const auto kind : {AnwserCardBox::Kind::Answered, AnwserCardBox::Kind::Unanswered}) {
        const auto cell = qorin::ViewSp->add<AnwserCardBox>(3, kind);
        const auto label = only<BaseText>(*cell);
        expectStretched(*cell);
        expectCounterScaled(*label);
        EXPECT_NEAR(label->bounds().center().x(), AnwserCardBox::kSize.width() / 2, 1e-6);
        EXPECT_DOUBLE_EQ(label->y(), (AnwserCardBox::kSize.height() - label->textHeight()) / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CounterScaling,
    testing::Values(Screen{Device::Profile::Android, {1080, 1920}}, Screen{Device::Profile::Android, {1080, 2400}},
                    Screen{Device::Profile::Ios, {1536, 2048}}, Screen{Device::Profile::Android, {420, 630}}),
    [](const auto &info) {
        return std::to_string(info.param.size.width()) + "x" + std::to_string(info.param.size.height());
    });

} // namespace
