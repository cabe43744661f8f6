/*
 * Puts two labels on each page of a blank pager, the student's text above the right one. The
 * constructor fills the pages with placeholders, and `setData` later replaces them through the
 * same `fillPage`. That method clears a page, creates both labels and only then places them, since
 * the places depend on how many lines each text takes.
 */
#include "exams/ExamOverInputArea.h"

#include "exams/Marking.h"

using namespace StyleConfig;

namespace {

constexpr qreal kMargin = 50;
constexpr qreal kLabelHeight = 100; // room for two lines
constexpr qreal kBaseGap = 5;       // from the top of a page's content to the labels' base

struct Places {
    qreal mine;
    qreal right;
};

// Where the two labels go from the base, by whether each of them takes more than one line.
Places placesFor(bool isMineLong, bool isRightLong) {
    // Both long gives 10 and 100, a full label height apart. Only the right one long gives 25 and
    // 80; in the other cases it is 25 and 110.
    if (isMineLong && isRightLong)
        return {10, 10 + kLabelHeight - 10};
    return {25, 10 + kLabelHeight - (isRightLong ? 30 : 0)};
}

} // namespace

ExamOverInputArea::ExamOverInputArea(int blanks) : BlankPager(blanks, Align::Left) {
    for (int index = 0; index < blanks; ++index)
        fillPage(index, "--", "--", false);
}

void ExamOverInputArea::setData(const QStringList &rightTexts, const QStringList &myTexts) {
    // With fewer right texts than blanks, the remaining pages keep their "--".
    for (int index = 0; index < std::min<qsizetype>(blanks(), rightTexts.size()); ++index) {
        // A list that is too short gives an empty text here, which is shown as "-".
        const auto mine = myTexts.value(index);
        fillPage(index, mine.isEmpty() ? "-" : mine, Marking::plainBlank(rightTexts[index]), true);
    }
}

void ExamOverInputArea::fillPage(int index, const QString &mine, const QString &right, bool isSet) {
    const auto addLabel = [&](const QString &text, QRgb color) {
        return page(index)->addAt<BaseText>({kMargin, 0}, text, area().width() - 2 * kMargin, F3, color, Align::Left,
                                            TextOptions{.wrap = true, .height = kLabelHeight});
    };
    page(index)->removeChildren();
    const auto mineLabel = addLabel(kMine + mine, C2);
    const auto rightLabel = addLabel(kRight + right, C1);
    const qreal base = pageTop() + kBaseGap;
    const auto places =
        isSet ? placesFor(mineLabel->lineCount() > 1, rightLabel->lineCount() > 1) : Places{0, kLabelHeight};
    mineLabel->setY(base + places.mine);
    rightLabel->setY(base + places.right);
}
