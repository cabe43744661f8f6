// A check box: a picture in a touch area of 80 × 80, the whole box counter-scaled when it is first shown.
#pragma once

#include "widgets/BitMapBtn.h"

class ChoseBox : public BitMapBtn {
public:
    // After every tap.
    static constexpr auto STATUS_CHANGE = "status_change";

    // The round marks that select rows of a list.
    static constexpr auto kRowUnchecked = "/res/global/bt_marquee(s)_n.png";
    static constexpr auto kRowChecked = "/res/global/bt_marquee(s)_s.png";

    explicit ChoseBox(QString unchecked = "/res/global/bt_checkbox.png",
                      QString checked = "/res/global/bt_checkbox_selected.png");

    [[nodiscard]] bool status() const { return isChosen(); }
    // Raises no event.
    void setStatus(bool checked);
};
