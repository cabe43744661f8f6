#include "exams/ExamOverInputArea.h"

#include "exams/Marking.h"

using namespace StyleConfig;

namespace {

constexpr qreal kMargin = 50;
constexpr qreal kRowHeight = 104; // room for two lines

} // namespace

ExamOverInputArea::ExamOverInputArea(int blanks) : BlankPager(blanks, Align::Left) {
    for (int index = 0; index < blanks; ++index)
        fillPage(index, "--", "--");
}

void ExamOverInputArea::setData(const QStringList &rightTexts, const QStringList &myTexts) {
    for (int index = 0; index < std::min<qsizetype>(blanks(), rightTexts.size()); ++index) {
        const auto mine = myTexts.value(index);
        fillPage(index, mine.isEmpty() ? "-" : mine, Marking::plainBlank(rightTexts[index]));
    }
}

void ExamOverInputArea::fillPage(int index, const QString &mine, const QString &right) {
    const auto addRow = [&](int row, const QString &text, QRgb color) {
        const QRectF room(kMargin, kPageTop + row * kRowHeight, area().width() - 2 * kMargin, kRowHeight);
        const auto label =
            page(index)->add<BaseText>(text, room.width(), F3, color, Align::Left,
                                       TextOptions{.wrap = true, .ellipsis = true, .height = kRowHeight});
        if (label->lineCount() == 1)
            label->fitHeight();
        label->centreIn(room);
    };
    page(index)->removeChildren();
    addRow(0, kMine + mine, C2);
    addRow(1, kRight + right, C1);
}
