/*
 * Returns the top screen, and if there is none, first registers and opens a bare one.
 */
#include "support/AppTest.h"

#include "support/ProbeView.h"

View &AppTest::page() {
    if (!ViewManager::top()) {
        ViewManager::registerView("Page", [](Value param) { return make<ProbeView>("Page", std::move(param), false); });
        ViewManager::AddView("Page", {}, ViewManager::Entrance::AtOnce);
    }
    return *ViewManager::top();
}
