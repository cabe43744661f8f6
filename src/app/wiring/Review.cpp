/*
 * Registers the review screens and hands `ClearCache` the function that clears the review data,
 * without calling it.
 */
#include "app/Wiring.h"

#include "core/base/ClearCache.h"
#include "core/shell/ViewManager.h"
#include "review/MyReviewData.h"
#include "review/MyReviewList.h"
#include "review/ReviewLesson.h"
#include "review/ReviewPlayer.h"

void Wiring::review() {
    ViewManager::registerViews<MyReviewList, ReviewLesson, ReviewPlayer>();
    ClearCache::add(MyReviewData::cearCache);
}
