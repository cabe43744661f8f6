#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "support/Loop.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Has no alpha bits, because ink() masks them off before it compares.
constexpr QRgb kRed = 0xFF0000;

// The extent of the pixels on the stage that are not white, or of those in one colour.
QRect ink(std::optional<QRgb> color = std::nullopt) {
    const auto image = stage().grab();
    // Starts as a null rectangle, which it stays if no pixel matches; uniting it with single
    // pixels makes it grow to their bounds.
    QRect extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
            if (color ? pixel == *color : pixel != 0xFFFFFF)
                extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

QStringList linesOf(const TextField &field) {
    QStringList lines;
    for (int line = 0; line < field.lineCount(); ++line)
        lines << field.lineText(line);
    return lines;
}

class Text : public testing::Test {
public:
    Text(const Text &) = delete;
    Text &operator=(const Text &) = delete;
    // Fields left on the shared stage would show up in the pixels of the next test.
    ~Text() override { stage().removeChildren(); }

protected:
    Text() { stage().resize({400, 200}); }

    Ref<TextField> show(const QString &text, const TextFormat &format = {}, QSizeF box = {400, 200}) {
        stage().removeChildren();
        auto field = stage().add<TextField>(format, box);
        field->setText(text);
        return field;
    }
};

TEST_F(Text, MeasuresOffStageWithoutScaleOrBox) {
    const auto field = make<TextField>(TextFormat{.size = 40}, QSizeF(100, 20));
    EXPECT_EQ(field->textHeight(), 50) << "an empty text still has a line";
    field->setScale(2, 0.5);
    field->setText("分数的加减法");
    // Six ideographs of 40 make 240, whatever the scale and the narrower box.
    EXPECT_EQ(field->textWidth(), 240);
    EXPECT_EQ(field->lineCount(), 1);
    EXPECT_EQ(field->boxSize(), QSizeF(100, 20));
    // The width read here is that of the box times the scale, 100 * 2, whereas setWidth(130) below
    // sets the box itself to 130.
    EXPECT_EQ(field->width(), 200);

    field->setWidth(130);
    EXPECT_EQ(field->scaleX(), 2);
    EXPECT_EQ(field->boxSize().width(), 130);
}

TEST_F(Text, WrapsBetweenIdeographsAndWordsAndFollowsTheBox) {
    const auto field = show("分数的加减法", {.size = 40, .leading = 10}, {170, 200});
    field->setWordWrap(true);
    // Four ideographs take 160 of the 170, and a fifth would need 200. The height is then two
    // lines of 50 and one leading of 10.
    EXPECT_THAT(linesOf(*field), ElementsAre("分数的加", "减法"));
    EXPECT_EQ(field->textHeight(), 110);
    field->setWidth(80);
    EXPECT_THAT(linesOf(*field), ElementsAre("分数", "的加", "减法"));

    field->setWidth(170);
    // Each of \r\n, \r and \n is one line break, and a break at the very end opens an empty line.
    field->setText("one seven\r\n二\r三\n");
    EXPECT_THAT(linesOf(*field), ElementsAre("one ", "seven", "二", "三", ""));
}

// On a stage stretched twice as much across as down, text that keeps its aspect is drawn at half its width.
TEST_F(Text, AWrappingTextThatKeepsItsOwnAspectStillFillsItsBox) {
    const auto layer = stage().add();
    layer->setScale(2, 1);
    stage().setAspectCorrection({0.5, 1});
    for (const auto align : {Align::Left, Align::Center, Align::Right}) {
        const auto field =
            layer->add<TextField>(TextFormat{.size = 20, .color = kRed, .align = align}, QSizeF(200, 100));
        field->setWordWrap(true);
        field->keepAspect(Qt::AlignLeft | Qt::AlignTop);
        field->setText(QString("国").repeated(30));
        // The box is 200 * 2 = 400 wide on the stage and an ideograph 20, so 20 of the 30 fit on
        // the first line. Measured in the field's own units each is 10 wide, which gives the text
        // width of 200.
        EXPECT_EQ(field->lineCount(), 2);
        EXPECT_EQ(field->textWidth(), 200);
        EXPECT_EQ(field->textArea(), QRectF(0, 1, 200, 50));
        EXPECT_LT(ink(kRed).left(), 4);
        EXPECT_GT(ink(kRed).right(), 380);

        const auto group = layer->add();
        group->keepAspect(Qt::AlignLeft);
        group->addChild(field); // now the group evens out the stretch for all of it
        // The correction must not be applied twice: inside the group an ideograph takes its full
        // 20 units of the 200 again, so the 30 need three lines, and they reach 200 pixels across.
        EXPECT_EQ(field->lineCount(), 3);
        EXPECT_LT(ink(kRed).right(), 200);
        layer->removeChildren();
    }
    // The fixture only removes the children, so the correction has to be reset here.
    stage().setAspectCorrection({1, 1});
}

TEST_F(Text, AlignsWithinTheBoxAndItsMargins) {
    // The margins leave the span from 20 to 360, and the text is 80 wide: right-aligned it starts
    // at 360 - 80 = 280, centred at 20 + (340 - 80) / 2 = 150.
    for (const auto &[align, left] : {std::pair(Align::Left, 20), {Align::Center, 150}, {Align::Right, 280}}) {
        const auto field = show("国国", {.align = align, .leftMargin = 20, .rightMargin = 40});
        EXPECT_EQ(field->textArea().left(), left);
        EXPECT_NEAR(ink().center().x(), left + 40, 2);
    }
}

TEST_F(Text, AutoSizeKeepsItsAnchorInPlace) {
    // At half scale the box of 400 covers 200 and shrinks to 80 * 0.5 = 40. The 160 that are left
    // over move the field by nothing, half or all of it, depending on the anchor.
    for (const auto &[anchor, x] : {std::pair(Align::Left, 0), {Align::Center, 80}, {Align::Right, 160}}) {
        const auto field = show("国");
        field->setScale(0.5);
        field->setAutoSize(anchor);
        field->setText("国国");
        EXPECT_EQ(field->x(), x);
        EXPECT_EQ(field->boxSize(), QSizeF(80, 52));
    }
}

TEST_F(Text, ABoxTwoUnitsHigherThanTheTextCutsNothingOff) {
    for (const int size : {24, 40, 54}) {
        const auto field = show("国Agjy(", {.size = size, .bold = true, .underline = true});
        // Leaves room above the field, so that ink rising over its top edge would be seen.
        field->setY(50);
        const auto whole = ink();
        field->setHeight(field->textHeight() + 2);
        EXPECT_EQ(ink(), whole) << size;
        field->setWidth(size);
        // Shows that the box does clip, without which the comparison above would mean little.
        EXPECT_LT(ink().right(), size);
    }
}

TEST_F(Text, ColoursARangeUntilTheTextChanges) {
    const auto field = show("国国国", {.bold = true});
    // The range runs from 1 up to but not including 2, so just the second ideograph turns red,
    // between 40 and 80. The check also fails if there is no red at all, as a null rectangle is
    // contained in none.
    field->setColor(kRed, 1, 2);
    EXPECT_TRUE(QRect(40, 0, 40, 52).contains(ink(kRed)));
    // Even an equal text resets the colours.
    field->setText("国国国");
    EXPECT_TRUE(ink(kRed).isNull());
}

TEST_F(Text, ReadsHtmlOnlyOnRequestAndDropsItsPictures) {
    const QString html =
        "<p>甲<br>乙<img src='/etc/hostname'></p><p align='right'><font color='#ff0000'><b>国</b></font></p>";
    const auto field = show(html);
    EXPECT_EQ(field->text(), html);
    field->setHtml(html);
    EXPECT_THAT(linesOf(*field), ElementsAre("甲", "乙", "国"));
    // The red ideograph is on the third line, which starts at 2 * 50, and right-aligned it fills
    // the last 40 of the 400.
    EXPECT_TRUE(QRect(360, 100, 40, 52).contains(ink(kRed)));
}

TEST_F(Text, EndsWhatDoesNotFitWithAnEllipsis) {
    // The height of 102 has room for two lines, but without word wrap just one is used, and three
    // ideographs with the ellipsis must fit into 170.
    const auto field = show("分数的加减法", {}, {170, 102});
    field->setEllipsis(true);
    EXPECT_EQ(field->shownText().text, "分数的…");
    field->setWordWrap(true);
    EXPECT_EQ(field->shownText().text, "分数的加减法");
    field->setText("分数的加减法和乘除法");
    // Two lines hold eight places, four on each: seven ideographs and the ellipsis.
    EXPECT_EQ(field->shownText().text, "分数的加减法和…");
    field->setWordWrap(false);
    field->setText("分数👨‍👩‍👧‍👦加减法");
    // The family is one visible sign made of several code points. It may stay or go, depending on
    // its width in the font, but must not be cut apart.
    EXPECT_THAT(field->shownText().text, testing::AnyOf("分数…", "分数👨‍👩‍👧‍👦…"));
}

TEST_F(Text, LetsTouchesThrough) {
    show("国国国");
    EXPECT_EQ(stage().targetAt({20, 20}), &stage());
}

} // namespace
