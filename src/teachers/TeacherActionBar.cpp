/*
 * Draws two buttons of half the screen's width, each an icon above a caption, and passes their
 * taps to the callbacks. Only the follow icon is kept, because showFollowed swaps its picture
 * later; until the first such call it shows the teacher as not followed.
 */
#include "teachers/TeacherActionBar.h"

#include "core/base/BaseBitMap.h"
#include "core/base/Comm.h"
#include "core/base/StyleConfig.h"
#include "core/base/qorin.h"
#include "widgets/BaseText.h"

namespace {

constexpr auto kFollowed = "/res/global/ic_teacher_like.png";
constexpr auto kNotFollowed = "/res/global/ic_teacher_unlike.png";
constexpr QRectF kButton(0, 0, qorin::AppWidth / 2, TeacherActionBar::kHeight);
constexpr qreal kIconGap = 5;

} // namespace

TeacherActionBar::TeacherActionBar(Callback<> onFollow, Callback<> onShare) {
    graphics().fillRect({0, 0, qorin::AppWidth, kHeight}, StyleConfig::C6);
    _followIcon = addButton(0, "关注", kNotFollowed, std::move(onFollow));
    addButton(kButton.width(), "分享", "/res/global/ic_class_share.png", std::move(onShare));
}

void TeacherActionBar::showFollowed(bool followed) {
    _followIcon->setImage(BaseBitMap::getBitMap(followed ? kFollowed : kNotFollowed)->image());
    _followIcon->setName(followed ? "followed" : "notFollowed");
}

Ref<Picture> TeacherActionBar::addButton(qreal x, const QString &text, const QString &iconPath, Callback<> onTap) {
    const auto button = addAt({x, 0});
    // Makes the whole half take taps, not just the icon and the caption. The children take no
    // input, so a tap lands on the button itself.
    button->graphics().hitRect(kButton);
    button->setChildrenTakeInput(false);
    button->on(PointerEvent::Click, this, [onTap = std::move(onTap)] { onTap(); });

    const auto face = Comm::keepAspect(button->add());
    auto icon = face->addChild(BaseBitMap::getBitMap(iconPath));
    icon->centreX(kButton.width());
    face->addAt<BaseText>({0, icon->bottom() + kIconGap}, text, kButton.width(), StyleConfig::F4, StyleConfig::C4,
                          Align::Center);
    // Done last, because the height to centre depends on the icon and the caption.
    face->centreY(kHeight);
    return icon;
}
