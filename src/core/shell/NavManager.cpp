/*
 * Keeps at most one `NavMenu`, as the first child of `qorin::NavSp`, and makes it on demand.
 * `HideNav` and `isShown` therefore look for a child first, so that asking about the bar does not
 * create it.
 */
#include "core/shell/NavManager.h"

#include "core/session/NoLoginData.h"
#include "core/shell/ViewManager.h"

void NavManager::ShowNav() {
    menu().setVisible(true);
}

void NavManager::HideNav() {
    if (isShown())
        menu().setVisible(false);
}

void NavManager::rebuild() {
    qorin::NavSp->removeChildren();
    ShowNav();
}

NavMenu &NavManager::menu() {
    if (qorin::NavSp->childCount() == 0)
        qorin::NavSp->add<NavMenu>()->setVisible(false);
    return static_cast<NavMenu &>(*qorin::NavSp->childAt(0));
}

bool NavManager::isShown() {
    return qorin::NavSp->childCount() > 0 && menu().isVisible();
}

void NavManager::pushOverBar(const QString &modName, Value param) {
    // Registered before the push, so that the arrival cannot be missed.
    ViewManager::Dis.once(ViewManager::ADD_COMPLATE, HideNav);
    ViewManager::AddView(modName, std::move(param));
}

void NavManager::showAfterPop() {
    ViewManager::Dis.once(ViewManager::REMOVE_COMPLATE, ShowNav);
}

void NavManager::askForLogin(const WayBack &wayBack) {
    NeedLogin = true;
    NoLoginData::noLoginViewName = {wayBack.tabRoot};
    // Cleared first, so that without a wanted screen no earlier one is left over. Otherwise the
    // list runs bottom first: the root, then the screen.
    NoLoginData::cacheData.clear();
    if (!wayBack.screen.isEmpty())
        NoLoginData::cacheData = {{wayBack.tabRoot, wayBack.rootParam}, {wayBack.screen, wayBack.screenParam}};
    pushOverBar(wayBack.entry);
}
