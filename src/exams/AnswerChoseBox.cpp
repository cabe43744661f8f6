/*
 * Draws an option's box and flips it on each tap. `show` sets the flag, the label's colour and the
 * outline together, so that they agree; the tap handler adds the event afterwards, when `isChosen`
 * already gives the new state.
 */
#include "exams/AnswerChoseBox.h"

#include "core/base/StyleConfig.h"

using namespace StyleConfig;

namespace {

constexpr QSizeF kLetterSize{180, 100};
constexpr QSizeF kWideSize{260, 100};
constexpr qreal kCorner = 30;
constexpr qreal kOutline = 1;

} // namespace

AnswerChoseBox::AnswerChoseBox(const QString &answer, Kind kind)
    : _area({}, kind == Kind::Letter ? kLetterSize : kWideSize),
      _label(add<BaseText>(answer, _area.width(), F0, C3, Align::Center)) {
    setName("option" + answer);
    _label->centreIn(_area);
    show(false);
    on(PointerEvent::Click, this, [this] {
        show(!_status);
        dispatch(_status ? CHOSE : UN_CHOSE);
    });
}

void AnswerChoseBox::show(bool chosen) {
    _status = chosen;
    _label->setColor(chosen ? C1 : C3);
    graphics().clear().hitRect(_area);
    // The fill goes down before the outline, which would otherwise be half covered.
    if (chosen)
        graphics().fillRoundRect(_area, kCorner, C12);
    graphics().strokeRoundRect(_area, kCorner, {chosen ? C1 : C5, kOutline});
}
