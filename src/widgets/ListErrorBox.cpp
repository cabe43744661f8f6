#include "widgets/ListErrorBox.h"

#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "core/base/LanguageManager.h"
#include "core/base/StyleConfig.h"
#include "widgets/BaseText.h"

namespace {

constexpr qreal kGap = 50;

} // namespace

ListErrorBox::ListErrorBox(qreal w, qreal h, Callback<> fun) {
    graphics().fillRect({0, 0, w, h}, StyleConfig::C0);
    const auto group = Comm::keepAspect(add());
    const auto picture = group->addChild(BaseBitMap::icon("/res/global/bg_warning.png"));
    picture->centreX(w);
    group->addAt<BaseText>({0, picture->bottom() + kGap}, LanguageManager::getString("global_listErrorAlert"), w,
                           StyleConfig::F2, StyleConfig::C2, Align::Center);
    group->centreY(h);

    once(PointerEvent::Click, this, [this, retry = std::move(fun)] {
        removeChildren();
        removeFromParent();
        retry();
    });
}
