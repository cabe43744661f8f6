/*
 * Registers the splash screen, enrols the core models for clearing and gives the time manager the
 * function that keeps the display state on iOS.
 */
#include "app/Wiring.h"

#include "core/base/AccountData.h"
#include "core/base/ClearCache.h"
#include "core/base/Comm.h"
#include "core/base/HeadData.h"
#include "core/session/AddressTables.h"
#include "core/session/MyOrderedLessonData.h"
#include "core/session/TimeManager.h"
#include "core/shell/StartView.h"
#include "core/shell/ViewManager.h"

namespace {

void keepDisplayState() {
    if (!Comm::isIos())
        return;
    const auto *front = ViewManager::top();
    // Landscape is enough for full screen. Otherwise the top view has to ask for it, and with no
    // view there the normal state applies.
    if (Comm::RotateVal == Orientation::Landscape || (front && front->stripHints().fullScreen))
        Comm::setStageDisplayStateFull();
    else
        Comm::setStageDisplayStateNoFull();
}

} // namespace

void Wiring::core() {
    ViewManager::registerViews<StartView>();
    ClearCache::add(AccountData::cearCache);
    ClearCache::add(CityData::cearCache);
    ClearCache::add(DistrictData::cearCache);
    ClearCache::add(HeadData::cearCache);
    ClearCache::add(MyOrderedLessonData::cearCache);
    TimeManager::setDisplayKeeper(keepDisplayState);
}
