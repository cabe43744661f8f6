/*
 * Registers the lesson screens and enrols their two lists for clearing.
 */
#include "app/Wiring.h"

#include "core/base/ClearCache.h"
#include "core/shell/ViewManager.h"
#include "exams/LiveClass.h"
#include "lessons/DemandLessonData.h"
#include "lessons/LessonDetailsView.h"
#include "lessons/LessonView.h"
#include "lessons/NoLoginLessonDetailsView.h"
#include "lessons/NoLoginLessonView.h"
#include "lessons/OrderLessonListData.h"
#include "lessons/ScreenView.h"

void Wiring::lessons() {
    ViewManager::registerViews<LessonView, NoLoginLessonView, ScreenView, LessonDetailsView,
                               NoLoginLessonDetailsView>();
    ClearCache::add(DemandLessonData::cearCache);
    ClearCache::add(OrderLessonListData::cearCache);
    // The hook passes no argument while `setData` takes one, so a lambda supplies the empty value.
    // The demand lessons are left alone.
    LiveClass::forgetTimetable = [] { OrderLessonListData::setData(std::nullopt); };
}
