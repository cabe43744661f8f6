/*
 * Builds the whole hint in its constructor: the veil with its hole, the picture placed relative to
 * that hole, and the button that removes the node. Nothing is called on it afterwards.
 */
#include "personal/HeadHint.h"

#include "core/base/CommDisplay.h"
#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "platform/device/Resources.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"
#include "platform/media/Images.h"
#include "widgets/GuideBtn.h"

namespace {

constexpr qreal kVeilAlpha = 0.8;
constexpr QPointF kHoleRadii{75, 75};
constexpr auto kPicture = "/res/global/guide/img_guide_change.png";
constexpr QPointF kPictureOffset{-80.5, -270}; // from the hole's centre
constexpr QSizeF kButtonSize{500, 110};
constexpr qreal kButtonY = 1210;

// Multiplies a distance by the stage's aspect correction. The hole's radii and the picture's
// offset both go through it, so they keep their relation to each other; the hole's centre is used
// as given.
QPointF counterScaled(QPointF distance) {
    const auto correction = stage().aspectCorrection();
    return {distance.x() * correction.width(), distance.y() * correction.height()};
}

} // namespace

HeadHint::HeadHint(QPointF holeCentre) {
    const auto radii = counterScaled(kHoleRadii);
    // The ellipse lies inside the rectangle on the same path, and QPainterPath fills odd-even by
    // default, so the overlap stays unpainted and forms the hole.
    QPainterPath veil;
    veil.addRect(Comm::designArea());
    veil.addEllipse(holeCentre, radii.x(), radii.y());
    graphics().hitRect(Comm::designArea()).fillPath(veil, StyleConfig::C2, kVeilAlpha);

    addAt<Picture>(holeCentre + counterScaled(kPictureOffset),
                   Images::decode(Resources::read(kPicture).value_or(QByteArray())))
        ->keepAspect(Qt::AlignLeft | Qt::AlignTop);

    const auto button = addAt<GuideBtn>({0, kButtonY}, "我知道啦", kButtonSize, 0.2, 0.4);
    button->centreX(qorin::AppWidth);
    button->on(PointerEvent::Click, this, &HeadHint::removeFromParent);

    // The unlock hangs on leaving the stage, not on the button, so it also runs when the owner
    // removes the hint.
    if (Comm::isIos()) {
        on(AddedToStage, this, [] { qorin::setLockBg(StyleConfig::C2, kVeilAlpha); });
        on(RemovedFromStage, this, [] { qorin::setUnLockBg(); });
    }
}
