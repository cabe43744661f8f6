#include "app/Wiring.h"

#include "core/shell/ViewManager.h"
#include "ondemand/DemandDetailView.h"
#include "ondemand/NoLoginDemandDetailView.h"

void Wiring::ondemand() {
    ViewManager::registerViews<DemandDetailView, NoLoginDemandDetailView>();
}
