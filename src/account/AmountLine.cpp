/*
 * Lays out an amount as a row of texts from left to right. makeAmountLine appends the parts that
 * the content asks for, and append places each by what the line already holds, so the order of the
 * calls is the order on screen.
 */
#include "account/AmountLine.h"

#include "core/base/Comm.h"
#include "widgets/BaseText.h"

namespace {

constexpr qreal kGap = 8;
constexpr qreal kSmallTextTop = 14;

void append(Node &line, const QString &text, int size, QRgb color) {
    // The first part starts at 0 and each later one 8 after the right edge of the last: after 100
    // comes 108. Smaller text is moved down by 14 to meet the baseline of the F1 text.
    const QPointF position(line.childCount() > 0 ? line.children().back()->right() + kGap : 0,
                           size == StyleConfig::F1 ? 0 : kSmallTextTop);
    line.addAt<BaseText>(position, text, BaseText::kFit, size, color);
}

} // namespace

Ref<Node> makeAmountLine(const AmountLine &content) {
    const auto line = make<Node>();
    if (!content.caption.isEmpty())
        append(*line, content.caption, StyleConfig::F4, content.color);
    if (content.textInstead.isEmpty()) {
        append(*line, "￥" + Comm::priceToStr(content.amount.toText()), StyleConfig::F1, content.color);
        append(*line, "RMB", StyleConfig::F4, content.color);
    } else {
        append(*line, content.textInstead, StyleConfig::F1, content.color);
    }
    return Comm::keepAspect(line, content.anchor);
}
