// An icon or a label, centred on the button's origin, that bounces when tapped. Every back button is one.
#pragma once

#include "platform/events/Clock.h"
#include "widgets/BaseText.h"

class ScaleBtn : public Node {
public:
    // When the bounce has finished. A tap during a bounce starts it again, so two quick taps count once.
    static constexpr auto CLICK = "onClick";

    enum class HitArea { Content, Enlarged };

    explicit ScaleBtn(const QString &picturePath, HitArea hitArea = HitArea::Content);
    explicit ScaleBtn(const Ref<BaseText> &label);

private:
    ScaleBtn(const Ref<Node> &content, qreal peak, Duration halfTime);

    Ref<Node> _bgSp; // bounces
};

namespace Comm {

// Gives a back button its larger hit area, widest towards the screen's edge.
void drawClickAreaScaleBtn(const Ref<ScaleBtn> &button);

} // namespace Comm
