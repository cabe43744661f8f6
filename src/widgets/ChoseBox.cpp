/*
 * Turns the toggle button into a check box by passing on its CLICK, raised by taps alone, as
 * STATUS_CHANGE.
 */
#include "widgets/ChoseBox.h"

#include "core/base/CommDisplay.h"

namespace {

constexpr QSizeF kArea{80, 80};

} // namespace

ChoseBox::ChoseBox(QString unchecked, QString checked)
    : BitMapBtn(std::move(unchecked), std::move(checked), kArea, Mode::Toggle) {
    Comm::scaleToSmallSizeWhenShown(*this); // its touch area with it
    on(CLICK, this, [this] { dispatch(STATUS_CHANGE); });
}

void ChoseBox::setStatus(bool checked) {
    if (checked)
        setChose();
    else
        unChose();
}
