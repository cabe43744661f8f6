// The header of the security screens: their two or three steps in a row, with the current one highlighted.
#pragma once

#include "widgets/TxtImgBtn.h"

class SetProgressPanel : public Node {
public:
    static constexpr qreal kHeight = 336;

    enum class Flow { ChangePhone, BindPhone, PayPassword };

    explicit SetProgressPanel(Flow flow = Flow::ChangePhone);

    // Nothing is highlighted before the first call. A step that the flow does not have is ignored.
    void setStep(int step);
    [[nodiscard]] int step() const { return _progressVal; }

private:
    std::vector<Ref<TxtImgBtn>> _cells;
    int _progressVal = 0;
};
