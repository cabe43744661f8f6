/*
 * Sets up the shared tab first, then a header with a picture and two links, then the public rows,
 * whose end tells greyBelow() where to start.
 */
#include "personal/NoLoginInfoView.h"

#include "core/base/BaseBitMap.h"
#include "core/base/CommDisplay.h"
#include "core/shell/NavManager.h"
#include "platform/display/InputEvents.h"
#include "widgets/BaseText.h"

namespace {

constexpr qreal kHeadX = 50;
constexpr qreal kLinkWidth = 90;
constexpr qreal kLoginX = 800;
constexpr qreal kRegisterX = 950;
// The links span 800 to 890 and 950 to 1040, so a bar 2 wide at 919 centres on 920, the middle of
// the gap.
constexpr QRectF kLinkDivider{919, 180, 2, 40};

} // namespace

void NoLoginInfoView::init() {
    MeTab::init();
    const auto head = addChild(BaseBitMap::icon("/res/global/bt_nologin.png"));
    head->setX(kHeadX);
    head->centreY(kHeaderHeight);
    addLink("登录", kLoginX, "LoginView");
    add()->graphics().fillRect(kLinkDivider, StyleConfig::C0);
    addLink("注册", kRegisterX, "RegView");
    greyBelow(addPublicRows(kHeaderHeight));
    complate();
}

void NoLoginInfoView::entered() {
    NavManager::ShowNav();
}

void NoLoginInfoView::revealed() {
    if (isOnTop())
        NavManager::ShowNav();
}

void NoLoginInfoView::addLink(const QString &text, qreal x, const char *screen) {
    const auto link = addAt<BaseText>({x, 0}, text, kLinkWidth, StyleConfig::F2, StyleConfig::C0, Align::Center);
    link->centreY(kHeaderHeight);
    Comm::drawClickArea(link);
    Comm::addClickScaleEffect(link);
    // The handler keeps the bare pointer, so screen must outlive the link, as the string literals
    // from init() do.
    link->on(PointerEvent::Click, this,
             [screen] { NavManager::askForLogin({.tabRoot = "InfoView", .entry = screen}); });
}
