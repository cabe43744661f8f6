/*
 * Keeps at most one segment chosen: a click on one makes all the others unchoose themselves.
 */
#include "widgets/OrderNavBtns.h"

void OrderNavBtns::AddBtn(Ref<NavBtn> btn) {
    btn->on(NavBtn::CLICK, this, [this](const Event &event) {
        for (const auto &other : _btnArr) {
            if (other.get() != event.target())
                other->unChose();
        }
    });
    _btnArr.push_back(addChild(std::move(btn)));
}
