/*
 * Draws a numbered circle in a plain and a chosen form, both created at once and switched by
 * visibility. A tap and a call of `setChose` take the same path, which updates the look and then
 * dispatches `BOX_CLICK`. Nothing here clears the other buttons of a row.
 */
#include "exams/IndexQuestionBtn.h"

#include "core/base/BaseBitMap.h"
#include "core/base/CommDisplay.h"
#include "core/base/StyleConfig.h"

namespace {

constexpr int kNumberSize = 45;

} // namespace

IndexQuestionBtn::IndexQuestionBtn(const QString &number, QRgb color) : _color(color) {
    const QRectF area({}, kSize);
    const QString circle = color == StyleConfig::C4 ? "/res/global/bg_circle_black" : "/res/global/bg_circle_blue";
    setName("question" + number);
    graphics().hitRect(area);
    _circle = addChild(BaseBitMap::getBitMap(circle + ".png"));
    _chosenCircle = addChild(BaseBitMap::getBitMap(circle + "_selected.png"));
    _circle->centreIn(area);
    _chosenCircle->centreIn(area);
    _number = add<BaseText>(number, area.width(), kNumberSize, color, Align::Center);
    // The button is scaled as a whole below, so the label must not scale itself too.
    _number->_needAutoScaleToSmallSize = false;
    // The button counter-scales as a whole, about its origin, so its label is placed in it only then.
    whenOnStage([this, area] {
        Comm::scaleToSmallSize(ref());
        _number->setPos({(area.width() - _number->width()) / 2, (area.height() - _number->textHeight()) / 2});
    });
    // Both circles are children by now, and this hides the chosen one.
    show(false);
    on(PointerEvent::Click, this, &IndexQuestionBtn::setChose);
}

void IndexQuestionBtn::setChose() {
    // A button that is already chosen dispatches nothing, so a repeated tap goes unnoticed by
    // listeners.
    if (_status)
        return;
    show(true);
    dispatch(BOX_CLICK);
}

void IndexQuestionBtn::show(bool chosen) {
    _status = chosen;
    _circle->setVisible(!chosen);
    _chosenCircle->setVisible(chosen);
    _number->setColor(chosen ? StyleConfig::C0 : _color);
}
