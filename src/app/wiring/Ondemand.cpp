#include "app/Wiring.h"

#include "account/LoginHooks.h"
#include "core/base/ClearCache.h"
#include "core/shell/ViewManager.h"
#include "ondemand/CollectionLessonView.h"
#include "ondemand/DemandDetailView.h"
#include "ondemand/DemandHistoryListView.h"
#include "ondemand/DemandRegistration.h"
#include "ondemand/NoLoginDemandDetailView.h"
#include "ondemand/NoLoginDemandListView.h"
#include "ondemand/OroPointListView.h"

void Wiring::ondemand() {
    ViewManager::registerViews<DemandListView, NoLoginDemandListView, OroPointListView>();
    ViewManager::registerViews<DemandDetailView, NoLoginDemandDetailView>();
    ViewManager::registerViews<DemandHistoryListView, CollectionLessonView>();
    // A registration waits out the sessions of others, and goes on at its own student's next login.
    ClearCache::add(DemandRegistration::holdBack);
    LoginHooks::resumeStudentsWork = DemandRegistration::resume;
}
