#include "app/Wiring.h"

#include "core/shell/ViewManager.h"
#include "ondemand/CollectionLessonView.h"
#include "ondemand/DemandDetailView.h"
#include "ondemand/DemandHistoryListView.h"
#include "ondemand/NoLoginDemandDetailView.h"
#include "ondemand/NoLoginDemandListView.h"
#include "ondemand/OroPointListView.h"

void Wiring::ondemand() {
    ViewManager::registerViews<DemandListView, NoLoginDemandListView, OroPointListView>();
    ViewManager::registerViews<DemandDetailView, NoLoginDemandDetailView>();
    ViewManager::registerViews<DemandHistoryListView, CollectionLessonView>();
}
