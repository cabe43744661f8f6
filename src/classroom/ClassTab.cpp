/*
 * Lays out the page that the classes tab shares with its guest twin and builds the invitation that
 * fills it when there is no lesson to show. A subclass that overrides `init` or `entered` has to
 * call these versions, as `ClassView` does before its own steps.
 */
#include "classroom/ClassTab.h"

#include "core/base/LanguageManager.h"
#include "core/shell/NavManager.h"
#include "platform/device/Device.h"
#include "widgets/EmptyPanel.h"
#include "widgets/TopBar.h"

using LanguageManager::getString;

namespace {

constexpr qreal kInvitationTop = 395;
constexpr qreal kButtonGap = 140;
constexpr QSizeF kButtonSize{400, 100};

} // namespace

void ClassTab::init() {
    View::init();
    // The background is drawn before any child is added, so the title and whatever a subclass adds
    // later lie above it.
    drawBackground();
    add<TopBar>(getString("ClassViewTitleTxt"), TopBarOptions{.bold = true, .lineWidth = 1});
    NavManager::menu().setChoseNotEvent(Tab::Classes);
    complate();
}

void ClassTab::entered() {
    Device::setKeepAwake(true);
    NavManager::ShowNav();
}

// The panel is returned without a parent, and the caller has to add it. It spans the whole app
// area, with its content starting 395 from the top.
Ref<Node> ClassTab::invitation(const QString &textKey, const QString &buttonKey, Callback<> onButton) {
    return make<EmptyPanel>(QSizeF(qorin::AppWidth, qorin::AppHeight), EmptyOptions{.text = getString(textKey),
                                                                                    .top = kInvitationTop,
                                                                                    .buttonText = getString(buttonKey),
                                                                                    .onButton = std::move(onButton),
                                                                                    .buttonGap = kButtonGap,
                                                                                    .buttonSize = kButtonSize});
}
