#include "widgets/ScaleBtn.h"

#include "core/base/BaseBitMap.h"
#include "platform/display/Tween.h"

namespace {

constexpr qreal kEnlargedMargin = 30;

} // namespace

ScaleBtn::ScaleBtn(const QString &picturePath, HitArea hitArea) : ScaleBtn(BaseBitMap::icon(picturePath), 1.5, 200ms) {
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
