/*
 * Registers the teacher screens, gives the login its way to fill in the liked teachers, and adds
 * the clearing functions of both teacher data stores.
 */
#include "app/Wiring.h"

#include "account/LoginHooks.h"
#include "core/base/ClearCache.h"
#include "core/shell/ViewManager.h"
#include "teachers/AppointLessonView.h"
#include "teachers/LikeTeacherData.h"
#include "teachers/LikeTeacherView.h"
#include "teachers/OrderTeacherListData.h"
#include "teachers/ScreenTeacherView.h"
#include "teachers/SearchTeacherView.h"
#include "teachers/TeacherDetailsView.h"

void Wiring::teachers() {
    ViewManager::registerViews<SearchTeacherView, NoLoginSearchTeacherView, ScreenTeacherView, TeacherDetailsView,
                               NoLoginTeacherDetailsView, LikeTeacherView, AppointLessonView>();
    // Unlike the `add` calls below, this assigns the hook, so a later assignment would take its
    // place.
    LoginHooks::setLikedTeachers = LikeTeacherData::SetData;
    ClearCache::add(LikeTeacherData::cearCache);
    ClearCache::add(OrderTeacherListData::cearCache);
}
