/*
 * Steps a microphone picture through its ring images with a timer that runs only while the icon is
 * on the stage.
 */
#include "classroom/MicIcon.h"

#include "core/base/BaseBitMap.h"

namespace {

constexpr int kMostRings = 3;

QString picturePath(int rings) {
    return QString("/res/global/ic_talk_open%1.png").arg(rings);
}

} // namespace

MicIcon::MicIcon() : _picture(addChild(BaseBitMap::icon(picturePath(0)))) {
    setName("speaking");
    setTouchable(false);
    _picture->centreIn({{}, kSize});
    on(AddedToStage, this, [this] { _timer.start(); });
    on(RemovedFromStage, this, [this] { _timer.stop(); });
}

// The rings run 0, 3, 2, 1 and back to 0, so a full cycle takes four ticks.
void MicIcon::advance() {
    _rings = _rings == 0 ? kMostRings : _rings - 1;
    _picture->setImage(BaseBitMap::getBitMap(picturePath(_rings))->image());
}
