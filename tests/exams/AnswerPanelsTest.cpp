/*
 * Tests the two panels for fill-in answers: the one a student types into and the one that shows
 * marked answers. Panels are placed directly on a page without an exam around them, and are driven
 * by taps and typing or filled with setData. Label positions are compared with those of an
 * unfilled page, so the expected numbers are shifts.
 */
#include "core/base/qorin.h"
#include "exams/AnswerInputArea.h"
#include "exams/ExamOverInputArea.h"
#include "platform/display/TextField.h"
#include "support/AppTest.h"

namespace {

// The top of a panel that ends at the bottom edge of the stage.
constexpr qreal kPanelTop = qorin::AppHeight - BlankPager::kHeight;

class AnswerPanels : public AppTest {
protected:
    // The label of a page whose text begins so.
    static const TextField &label(Node &panel, const QString &start, int page = 0) {
        // Matches are collected in the order of the tree, so page 2 is the third match. With too
        // few of them `at` throws. The result points into the panel and is valid only while the
        // panel keeps that label.
        std::vector<const TextField *> found;
        for (const auto &node : panel.subtree()) {
            if (const auto *text = dynamic_cast<const TextField *>(node.get()); text && text->text().startsWith(start))
                found.push_back(text);
        }
        return *found.at(page);
    }
};

TEST_F(AnswerPanels, BlanksGiveNothingUntilSetOrEditedAndTurnAfterAPressBesideThem) {
    const auto input = place<AnswerInputArea>({0, kPanelTop}, 3);
    EXPECT_FALSE(input->getData());
    int changes = 0;
    input->on(AnswerInputArea::ANSWER_CHANGE, &page(), [&] { ++changes; });

    app.tapNamed("blank1");
    app.type("7");
    app.drag({1060, kPanelTop + 250}, {400, kPanelTop + 250}); // beside the box, with the edit still open
    EXPECT_TRUE(app.shows("第2/3空"));
    // Turning the page does not end the edit, so nothing has been announced yet.
    EXPECT_EQ(changes, 0);
    app.tapNamed("blank2"); // the edited blank stands over it
    app.type("8");
    // A tap outside ends the edit and announces it once. The 8 went to the first blank although
    // "blank2" was tapped, hence "78", and untouched blanks count as empty strings.
    app.tapAt({540, 400});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(input->getData(), (QStringList{"78", "", ""}));

    const auto shown = place<AnswerInputArea>({0, 0}, 2);
    shown->setData({"a"});
    // One value for two blanks comes back as set, not filled up to two.
    EXPECT_EQ(shown->getData(), QStringList{"a"});
}

TEST_F(AnswerPanels, AnEditedBlankGoesAboveTheKeyboard) {
    using Placement = AnswerInputArea::KeyboardPlacement;
    // Without a keyboard the panel stays at 1580. In the last row 750 stage pixels at a scale of
    // 1.25 are 600 units, giving 1580 - 600 = 980, and the blank's top is in stage pixels: 1650 -
    // 212.5 - 25 = 1412.5. The other rows leave the blank's top unset.
    const struct {
        QRectF keyboard; // stage pixels
        qreal stageHeight;
        QSizeF scale;
        Placement placement;
    } cases[] = {
        {{}, 2400, {1, 1.25}, {1580, std::nullopt}},
        {{0, 1320, 1080, 600}, 1920, {1, 1}, {1920 - 1200 - 340, std::nullopt}},
        {{0, 1650, 1080, 750}, 2400, {1, 1.25}, {1580 - 600, 1650 - 170 * 1.25 - 25}},
    };
    for (const auto &each : cases) {
        SCOPED_TRACE(each.stageHeight);
        const auto got = AnswerInputArea::placeAboveKeyboard(each.keyboard, each.stageHeight, each.scale, 1580, 340);
        EXPECT_DOUBLE_EQ(got.holderY, each.placement.holderY);
        EXPECT_EQ(got.blankTop, each.placement.blankTop);
    }
}

TEST_F(AnswerPanels, MarkedBlanksPlaceTheirLabelsByTheirLines) {
    const QString longText(60, u'长');
    const auto panel = place<ExamOverInputArea>({0, kPanelTop}, 5);
    const qreal base = label(*panel, ExamOverInputArea::kMine).y();
    EXPECT_EQ(label(*panel, ExamOverInputArea::kRight).y(), base + 100);

    panel->setData({"5", longText, "5", longText}, {"5", "5", longText, longText});
    // Shifts from the unfilled label for four pages: both texts short, only the first long, only
    // the second long, both long.
    const std::pair<qreal, qreal> places[] = {{25, 110}, {25, 80}, {25, 110}, {10, 100}};
    for (int page = 0; const auto &[mine, right] : places) {
        SCOPED_TRACE(page);
        EXPECT_EQ(label(*panel, ExamOverInputArea::kMine, page).y(), base + mine);
        EXPECT_EQ(label(*panel, ExamOverInputArea::kRight, page).y(), base + right);
        ++page;
    }
    EXPECT_EQ(label(*panel, ExamOverInputArea::kMine, 4).y(), base) << "a page beyond the data";
}

// A text longer than its label is cut by the label's box alone, and a question without blanks still counts from one.
TEST_F(AnswerPanels, MarkedBlanksCutLongTextsOnlyAtTheirBoxAndCountEvenNoBlanks) {
    const auto none = place<ExamOverInputArea>({0, kPanelTop}, 0);
    EXPECT_TRUE(app.shows("第1/0空"));
    none->removeFromParent();

    const QString longText(200, u'长');
    const auto panel = place<ExamOverInputArea>({0, kPanelTop}, 1);
    panel->setData({longText}, {longText});
    for (const auto *start : {ExamOverInputArea::kMine, ExamOverInputArea::kRight}) {
        const auto &shown = label(*panel, start);
        EXPECT_GT(shown.lineCount(), 2);
        // The text shown is the whole text: nothing is shortened or given an ellipsis, though it
        // runs over more than two lines in a box 100 high.
        EXPECT_EQ(shown.shownText().text, shown.text());
        EXPECT_EQ(shown.boxSize().height(), 100);
    }
}

} // namespace
