/*
 * Sets the app up in a fixed order, from the system and the layers to the features and the window,
 * and then opens the splash screen. A yes to the back key's question clears the caches before the
 * exit.
 */
#include "app/App.h"

#include "app/Wiring.h"
#include "core/base/ClearCache.h"
#include "core/base/Comm.h"
#include "core/shell/AlertManager.h"
#include "core/shell/ShareManager.h"
#include "core/shell/StartView.h"
#include "core/shell/ViewManager.h"
#include "platform/device/Resources.h"
#include "platform/display/Stage.h"
#include "platform/media/Images.h"

namespace {

void quit() {
    if (Device::hasExited()) // the question may have been open more than once
        return;
    ClearCache::clear();
    Device::exit();
}

// The back key never steps back through the screens.
void askToQuit(KeyEvent &key) {
    if (key.code != KeyEvent::Back)
        return;
    key.consume();
    AlertManager::ask("确定退出？", AlertType::YesNo, {Owner::forever(), quit});
}

} // namespace

void App::prepare() {
    Comm::setSystem();
    qorin::buildLayers();
    Comm::Rotate(Orientation::Portrait);
    Wiring::connectAll();
    ShareManager::Init();
    stage().on(KeyEvent::Down, askToQuit);
    stage().show(Comm::getAppName(), Images::decode(Resources::read("/res/splash/icon.png").value_or("")));
}

void App::start() {
    prepare();
    // The splash is named, not passed, which relies on `Wiring::core` having registered it during
    // `prepare`.
    ViewManager::SwapView(StartView::ModName);
}
