/*
 * Makes the personal screens known to `ViewManager` and adds the message data's clearing function
 * to `ClearCache`; it opens no screen and clears nothing itself.
 */
#include "app/Wiring.h"

#include "core/base/ClearCache.h"
#include "core/shell/ViewManager.h"
#include "personal/AboutApp.h"
#include "personal/CompanyInfoView.h"
#include "personal/CompanyMapView.h"
#include "personal/CutHeadImgView.h"
#include "personal/DealHeadImgView.h"
#include "personal/FeedBackView.h"
#include "personal/InfoView.h"
#include "personal/MyMessageData.h"
#include "personal/MyMessageView.h"
#include "personal/NoLoginInfoView.h"
#include "personal/SetInfoView.h"
#include "personal/SetRealNameView.h"
#include "personal/SetSexView.h"
#include "personal/TipsView.h"

void Wiring::personal() {
    ViewManager::registerViews<InfoView, NoLoginInfoView, SetInfoView, SetRealNameView, SetSexView, DealHeadImgView,
                               CutHeadImgView, MyMessageView, FeedBackView, AboutApp, CompanyInfoView, CompanyMapView,
                               TipsView>();
    // The function is handed over here, not called, so the messages stay until the cache is
    // cleared.
    ClearCache::add(MyMessageData::cearCache);
}
