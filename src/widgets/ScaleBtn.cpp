#include "widgets/ScaleBtn.h"

#include "core/base/BaseBitMap.h"
#include "core/base/CommDisplay.h"
#include "platform/display/Tween.h"

namespace {

constexpr qreal kEnlargedMargin = 30;

} // namespace

// The picture is centred on the origin by its own size, and counter-scaled about its corner once it is shown, so the
// hit area stays that of the picture as it is made.
ScaleBtn::ScaleBtn(const QString &picturePath, HitArea hitArea)
    : ScaleBtn(BaseBitMap::getBitMap(picturePath), 1.5, 200ms) {
    Comm::scaleToSmallSizeWhenShown(*_bgSp->childAt(0));
    if (hitArea == HitArea::Enlarged)
        setHitMargins(QMarginsF(0, 0, 0, height() / 2) + kEnlargedMargin);
}

ScaleBtn::ScaleBtn(const Ref<BaseText> &label) : ScaleBtn(label, 1.2, 100ms) {}

ScaleBtn::ScaleBtn(const Ref<Node> &content, qreal peak, Duration halfTime) : _bgSp(add()) {
    _bgSp->addChild(content)->centreIn({});
    setChildrenTakeInput(false);
    on(PointerEvent::Click, this, [this, peak, halfTime] {
        Tween::to(_bgSp, halfTime).scale(peak).then(this, [this, halfTime] {
            Tween::to(_bgSp, halfTime).scale(1).then(this, [this] { dispatch(CLICK); });
        });
    });
}

void Comm::drawClickAreaScaleBtn(const Ref<ScaleBtn> &button) {
    button->setHitMargins({45, 25, 25, 25});
}
