/*
 * Blocks input by laying one hit area over the pop-up layer, and unblocks it by taking that area
 * off again. The mask and the spinner are made on first need and kept for later locks. Being on
 * the stage is the whole lock state: `isLocked` just asks whether the mask has a parent. The
 * spinner starts and stops itself as it comes onto the stage and leaves it.
 */
#include "core/shell/LockScreenManager.h"

#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "platform/display/Tween.h"
#include "widgets/BaseText.h"

#include <cmath>

namespace {

constexpr QRgb kDotColor = 0x157FFC;
constexpr qreal kDotRadius = 23;

// The spinner and its caption, around the node's origin. It only moves while it is on the stage.
class LoadingIcon final : public Node {
public:
    LoadingIcon() : _iconSp(add()), _dot(add()) {
        const auto picture = _iconSp->addChild(BaseBitMap::getBitMap("/res/global/ic_loading.png"));
        picture->centreIn({});
        _dot->graphics().fillCircle({}, kDotRadius, kDotColor);
        _tsText = add<BaseText>("", qorin::AppWidth, StyleConfig::F2, StyleConfig::C3, Align::Center);
        _tsText->centreIn({0, picture->height(), 0, 0});
        // Even bounds keep the spinner's centre in place under the counter-scale.
        graphics().hitRect({-qorin::AppWidth / 2, -_tsText->bottom(), qorin::AppWidth, 2 * _tsText->bottom()});
        keepAspect();

        on(AddedToStage, this, [this] {
            turn(0ms);
            pulse(0ms, 0.5);
        });
        // Killing the tweens breaks both loops, because each leg is started by the end of the one
        // before. Without this they would run on while the spinner is out of sight.
        on(RemovedFromStage, this, [this] {
            Tween::kill(_iconSp);
            Tween::kill(_dot);
        });
    }

    void setCaption(const QString &caption) { _tsText->setText(caption); }

private:
    // Half a turn per leg. Taking the angle modulo 360 first keeps it from growing: 0 goes to 180,
    // 180 to 360, and 360 starts again as 0.
    void turn(Duration pause) {
        _iconSp->setRotation(std::fmod(_iconSp->rotation(), 360));
        Tween::to(_iconSp, 400ms).delay(pause).rotation(_iconSp->rotation() + 180).ambient().then(this, [this] {
            turn(200ms);
        });
    }

    // The next size is 1.5 less this one, so the dot swings between 0.5 and 1: 1.5 - 0.5 = 1, then
    // 1.5 - 1 = 0.5.
    void pulse(Duration pause, qreal size) {
        Tween::to(_dot, 200ms).delay(pause).scale(size).ambient().then(this, [this, size] {
            pulse(100ms, 1.5 - size);
        });
    }

    Ref<Node> _iconSp;
    Ref<Node> _dot;
    Ref<BaseText> _tsText;
};

Ref<Node> mask;
Ref<LoadingIcon> loadingIcon;

QString captionKey(LockScreenManager::Caption caption) {
    using enum LockScreenManager::Caption;
    switch (caption) {
    case UpdateCheck: return "LoadingIconUpdateCheckTxt";
    case PictureUpload: return "SureSubmitAnswerViewSubmitExamImgLoadingTxt";
    case Loading: break;
    }
    return "LoadingIconTxt";
}

} // namespace

void LockScreenManager::Lock(bool needSign, Caption caption) {
    if (!mask) {
        mask = make<Node>();
        mask->graphics().hitRect({0, 0, qorin::AppHeight, qorin::AppHeight}); // both orientations
        mask->setChildrenTakeInput(false);
    }
    if (needSign) {
        if (!loadingIcon)
            loadingIcon = make<LoadingIcon>();
        // Set on each lock, since the one spinner is shared by locks with different captions.
        loadingIcon->setCaption(LanguageManager::getString(captionKey(caption)));
        loadingIcon->setPos(Comm::designArea().center());
        mask->addChild(loadingIcon);
    } else {
        // A quiet lock must clear the spinner that an earlier lock may have left in the mask.
        mask->removeChildren();
    }
    if (!isLocked()) // otherwise it keeps its place, below the alerts that came since
        qorin::PopSp->addChild(mask);
}

void LockScreenManager::UnLock() {
    if (mask)
        mask->removeFromParent();
}

bool LockScreenManager::isLocked() {
    return mask && mask->parent();
}
