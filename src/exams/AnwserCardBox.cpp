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
    setName(QString("cell%1").arg(number));
    graphics()
        .hitRect(area)
        .fillRoundRect(area, kCorner, isAnswered ? C0 : C12)
        .strokeRoundRect(area, kCorner, {C5, 2});
    add<BaseText>(text, area.width(), F2, C4, Align::Center)->centreIn(area);
    keepAspect(); // a square cell stays one, however the screen stretches the design
}
