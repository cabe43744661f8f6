#include "personal/AboutApp.h"

#include "account/VersionFile.h"
#include "core/base/CommDisplay.h"
#include "core/base/LanguageManager.h"
#include "core/shell/AlertManager.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "widgets/PopMessageManager.h"
#include "widgets/SetListBox.h"
#include "widgets/TopBar.h"

using LanguageManager::getString;

namespace {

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
    drawBackground();
    add<TopBar>(getString("CompanyInfo"), TopBarOptions{.onBack = {this, &AboutApp::goBack}});
    const auto description = addAt<SetListBox>({0, TopBar::kHeight}, getString("productDesc"),
                                               SetListOptions{.onTap = {this, openCompanyPage}});
    addAt<SetListBox>({0, description->bottom()}, getString("checkVersion"),
                      SetListOptions{.value = "v" + Comm::getAppVersion(),
                                     .topLine = true,
                                     .onTap = {this, &AboutApp::checkVersion},
                                     .arrow = false});
    complate();
}

void AboutApp::checkVersion() {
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

void AboutApp::goBack() {
    close();
    NavManager::ShowNav();
}
