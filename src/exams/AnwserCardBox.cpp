/*
 * Draws a cell of the answer card once, in its constructor; nothing here redraws it, so a changed
 * answer needs a new cell.
 */
#include "exams/AnwserCardBox.h"

#include "core/base/LanguageManager.h"
#include "core/base/StyleConfig.h"
#include "widgets/BaseText.h"

using namespace StyleConfig;

namespace {

constexpr qreal kCorner = 14;

} // namespace

AnwserCardBox::AnwserCardBox(int number, Kind kind) {
    const QRectF area({}, kSize);
    const bool isAnswered = kind == Kind::Answered;
    const auto text = isAnswered ? QString::number(number) : LanguageManager::getString("global_answerCard_null");
    // The name holds the number even where the label shows the mark instead: question 7 is `cell7`
    // either way.
    setName(QString("cell%1").arg(number));
    graphics()
        .hitRect(area)
        .fillRoundRect(area, kCorner, isAnswered ? C0 : C12)
        .strokeRoundRect(area, kCorner, {C5, 2});
    // The cell stretches with the design; only its label counter-scales, as every label does.
    const auto label = add<BaseText>(text, area.width(), F2, C4, Align::Center);
    // A text 60 high starts at 58 in the cell's 176.
    label->setY((area.height() - label->textHeight()) / 2);
}
