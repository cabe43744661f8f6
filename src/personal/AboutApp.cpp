/*
 * Stacks a top bar and two rows, each row placed at the bottom edge of what stands above it. A tap
 * on the first row opens the company page. A tap on the second fetches the version file, and the
 * result decides between a network error, a short message and a question. That question carries
 * `startUpdate`, which leaves for the login view with `autoUpdate` set.
 */
#include "personal/AboutApp.h"

#include "account/VersionFile.h"
#include "core/base/CommDisplay.h"
#include "core/base/LanguageManager.h"
#include "core/shell/AlertManager.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "personal/AboutAppItem.h"
#include "widgets/PopMessageManager.h"
#include "widgets/TopBar.h"

using LanguageManager::getString;

namespace {

constexpr qreal kRowHeight = 150;
constexpr qreal kGreyTop = 301;

void openCompanyPage() {
    ViewManager::AddView("CompanyInfoView", Value::record());
}

// The login screen checks the version again and carries the update out.
void startUpdate() {
    NavManager::HideNav();
    ViewManager::SwapView("LoginView", Value::record({{"autoUpdate", true}}));
}

} // namespace

void AboutApp::init() {
    View::init();
    drawBackground(StyleConfig::C0);
    graphics().fillRect({0, kGreyTop, qorin::AppWidth, qorin::AppHeight - kGreyTop}, StyleConfig::C6);
    add<TopBar>(getString("CompanyInfo"), TopBarOptions{.onBack = {this, &AboutApp::closeToBar}});
    const auto description = addAt<AboutAppItem>({0, TopBar::kHeight}, qorin::AppWidth, kRowHeight, nullptr,
                                                 Separator::None, AboutAppContent{getString("productDesc")});
    description->on(ListBox::LIST_CLICK, this, openCompanyPage);
    // The closing `false` leaves out the arrow, so the version text moves closer to the right
    // edge.
    const auto version =
        addAt<AboutAppItem>({0, description->bottom()}, qorin::AppWidth, kRowHeight, nullptr, Separator::Top,
                            AboutAppContent{getString("checkVersion"), "v" + Comm::getAppVersion()}, false);
    version->on(ListBox::LIST_CLICK, this, &AboutApp::checkVersion);
    complate();
}

void AboutApp::checkVersion() {
    // An empty optional stands for a failed fetch and has to be ruled out first, because both
    // later branches read through `file`.
    const auto judge = [this](const std::optional<VersionFile> &file) {
        if (!file)
            AlertManager::showNetworkError();
        else if (file->matchesApp())
            PopMessageManager::addMessage(getString("noupdate"));
        else
            AlertManager::ask(file->description, AlertType::OptionalUpdate, {this, startUpdate});
    };
    VersionFile::fetch({this, judge});
}
