#include "app/Wiring.h"

#include "classroom/MyAppointViewList.h"
#include "classroom/chat/IMImgView.h"
#include "core/base/ClearCache.h"
#include "core/shell/ViewManager.h"
#include "lessons/MyAppointData.h"

void Wiring::classroom() {
    ViewManager::registerViews<IMImgView>();
    ViewManager::registerViews<MyAppointViewList>();
    ClearCache::add(MyAppointData::cearCache);
}
