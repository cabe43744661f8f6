/*
 * Names the screens a student's lessons tab opens, and shows the navigation bar again when the tab
 * is revealed on top.
 */
#include "lessons/LessonView.h"

#include "core/shell/NavManager.h"

LessonView::LessonView(const Value &param)
    : LessonViewBase(ModName, param,
                     {.lessonDetail = "LessonDetailsView",
                      .demandDetail = "DemandDetailView",
                      .demandList = "DemandListView",
                      .opensOnDemand = param["type"] == 1}) {}

void LessonView::revealed() {
    LessonViewBase::revealed();
    if (isOnTop())
        NavManager::ShowNav();
}
