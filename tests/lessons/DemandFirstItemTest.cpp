/*
 * Lays single cells of the lesson grid on four screens and checks where their parts are drawn, in
 * screen pixels rather than in the cell's own units. The labels and the cover are reached by their
 * place among the cell's children: cover first, name second, price and play count last. A change
 * to the order in which the cell adds its children therefore breaks these tests.
 */
#include "lessons/DemandFirstItem.h"

#include "core/base/StyleConfig.h"
#include "support/AppTest.h"
#include "widgets/BaseText.h"
#include "widgets/CoverPicture.h"

using namespace StyleConfig;

namespace {

struct Screen {
    Device::Profile profile;
    QSize size;

    // Also names the test instances, so it has to be unique among the screens and made of letters,
    // digits and underscores, as GoogleTest demands.
    [[nodiscard]] std::string name() const {
        return std::to_string(size.width()) + "x" + std::to_string(size.height());
    }
    // GoogleTest finds this by the argument's type and uses it to print the parameter of a failed
    // test.
    friend void PrintTo(const Screen &screen, std::ostream *out) {
        *out << (screen.profile == Device::Profile::Ios ? "ios " : "android ") << screen.name();
    }
};

// The price and the play count share one line of the cell. Each label is drawn narrower than its box wherever the
// stage stretches the design more across than down, so what matters is where their texts are drawn on the screen.
class DemandCell : public AppTest, public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        app.useDevice(GetParam().profile, GetParam().size);
        AppTest::SetUp();
        scroll = make<Scroll>();
    }

    struct Figures {
        Ref<BaseText> price;
        Ref<BaseText> count;
    };

    // The price and the count of a cell laid where the grid lays its first one.
    Figures layCell(double price, int plays) {
        const auto cell = place<DemandFirstItem>(
            {30, 200},
            DemandRecord(Value::record({{"lessonName", "分数的加减法"}, {"price", price}, {"saleSum", plays}})),
            *scroll);
        const auto label = [&cell](int index) { return std::dynamic_pointer_cast<BaseText>(cell->childAt(index)); };
        // Counts from the end, so parts that the cell may add before the two labels don't matter.
        // The cast gives null for any other kind of node, which the next line reports.
        Figures figures{label(cell->childCount() - 2), label(cell->childCount() - 1)};
        EXPECT_TRUE(figures.price && figures.count);
        EXPECT_EQ(figures.count->text(), QString("点播次数：%1").arg(plays));
        return figures;
    }

    // Where the text itself is drawn, in screen pixels.
    static QRectF drawnText(const BaseText &label) { return label.globalTransform().mapRect(label.textArea()); }

    Ref<Scroll> scroll;
};

TEST_P(DemandCell, APlayCountBeginsRightOfThePriceAndIsSmallerOnlyWhereItWouldMeetIt) {
    // The middle pair puts the widest count beside a price; the last has the same count beside the
    // word for free.
    for (const auto &[price, plays] : {std::pair(12.0, 1234), {12.0, 9999}, {0.0, 9999}}) {
        SCOPED_TRACE(QString("price %1, %2 plays").arg(price).arg(plays).toStdString());
        const auto [priceLabel, count] = layCell(price, plays);
        EXPECT_GT(drawnText(*count).left(), drawnText(*priceLabel).right());
        // text() is what was set and shownText() what is drawn, so equality means that the count
        // was made smaller rather than cut.
        EXPECT_EQ(count->shownText().text, count->text()) << "its number kept whole";
        // Beside a real price the size is left open, since the count may shrink there on some
        // screens and not on others.
        if (price == 0) {
            EXPECT_EQ(count->format().size, F5) << "beside \"免费\" it fits as it is";
        }
    }
}

TEST_P(DemandCell, ALongNameKeepsItsShapeAndSpansTheCellOnTheScreen) {
    // 36 characters, too many for two lines, so the name has to be cut.
    const auto cell = place<DemandFirstItem>(
        {30, 200}, DemandRecord(Value::record({{"lessonName", QString("分数的加减法").repeated(6)}})), *scroll);
    const auto name = std::dynamic_pointer_cast<BaseText>(cell->childAt(1));
    ASSERT_TRUE(name);
    const auto drawn = name->globalTransform();
    // Equal factors across and down mean that the letters are not stretched, though the cell is;
    // the box then has to make up the difference to span the cell's width.
    EXPECT_DOUBLE_EQ(drawn.m11(), drawn.m22());
    const auto onScreen = [](const Node &node, const QRectF &area) { return node.globalTransform().mapRect(area); };
    EXPECT_NEAR(onScreen(*name, {{}, name->boxSize()}).width(), onScreen(*cell, {{}, DemandFirstItem::kSize}).width(),
                0.5);
    EXPECT_EQ(name->lineCount(), 2);
    EXPECT_TRUE(name->text().endsWith("..."));
}

// The cover lies over the cell's top, stretched as the cell is and cut nowhere, and a tap counts on the cell's ground
// alone.
TEST_P(DemandCell, TheCoverSpansTheCellsTopAndOnlyTheCellTakesTaps) {
    const auto cell = place<DemandFirstItem>(
        {30, 200}, DemandRecord(Value::record({{"lessonName", "分数的加减法"}, {"subjectId", 2}, {"price", 12}})),
        *scroll);
    int taps = 0;
    cell->on(DemandFirstItem::EVENT_DISTOUTH, cell.get(), [&taps] { ++taps; });
    // Lets the cover's picture arrive before it is asked for below.
    app.settle();
    const auto cover = std::dynamic_pointer_cast<CoverPicture>(cell->childAt(0));
    ASSERT_TRUE(cover);
    ASSERT_FALSE(cover->image().isNull());
    Ref<Picture> picture;
    // Keeps the first Picture found in the cover's subtree.
    for (const auto &node : cover->subtree())
        picture = picture ? picture : std::dynamic_pointer_cast<Picture>(node);
    ASSERT_TRUE(picture);
    const auto drawn = picture->globalTransform().mapRect(picture->localBounds());
    const auto top = cell->globalTransform().mapRect(QRectF({}, CoverPicture::kShippedSize));
    EXPECT_NEAR((drawn.topLeft() - top.topLeft()).manhattanLength(), 0, 0.01);
    EXPECT_NEAR((drawn.bottomRight() - top.bottomRight()).manhattanLength(), 0, 0.01);
    // The area left visible after clipping equals the whole area drawn.
    EXPECT_EQ(picture->shownArea(picture->localBounds()), drawn) << "nothing of it cut off";

    // The second number is the running total of taps: those at 100 and 344 count, those at 355 and
    // 400 don't. The ground that takes taps thus ends between 344 and 355 below the cell's top.
    for (const auto &[y, tapped] : {std::pair(100.0, 1), {344.0, 2}, {355.0, 2}, {400.0, 2}}) {
        app.tapAt({190, 200 + y});
        EXPECT_EQ(taps, tapped) << y;
    }
}

// The design's own shape, a taller screen, and two that are wider for their height, one large and
// one small: 2048 / 1536 is 1.33 and 630 / 420 is 1.5, against 1.78 for 1920 / 1080.
INSTANTIATE_TEST_SUITE_P(Screens, DemandCell,
                         testing::Values(Screen{Device::Profile::Android, {1080, 1920}},
                                         Screen{Device::Profile::Android, {1080, 2400}},
                                         Screen{Device::Profile::Ios, {1536, 2048}},
                                         Screen{Device::Profile::Android, {420, 630}}),
                         [](const auto &info) { return info.param.name(); });

} // namespace
