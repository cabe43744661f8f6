/*
 * Sets both lines as one wrapped text, then recolours the second.
 */
#include "exams/MarkedChoicePanel.h"

#include "widgets/BaseText.h"

using namespace StyleConfig;

namespace {

constexpr qreal kMargin = 50;

} // namespace

MarkedChoicePanel::MarkedChoicePanel(const QString &myLine, const QString &rightLine, QRgb color, qreal leading)
    : AnswerPanel(kChoiceHeight) {
    const auto label = add<BaseText>(myLine + '\n' + rightLine, area().width() - 2 * kMargin, F2, color, Align::Left,
                                     TextOptions{.wrap = true, .leading = leading});
    // The range begins after the line feed: with "我的答案：B", 6 characters, the feed is at 6 and the
    // blue starts at 7.
    label->setColor(C1, int(myLine.size()) + 1, int(label->text().size()));
    label->centreIn(area());
}
