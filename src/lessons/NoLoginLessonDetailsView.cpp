/*
 * Shows a lesson to a guest through the shared detail base, and turns the booking button into a
 * request to log in.
 */
#include "lessons/NoLoginLessonDetailsView.h"

#include "core/shell/NavManager.h"
#include "lessons/LessonDetailsView.h"
#include "lessons/LessonView.h"

NoLoginLessonDetailsView::NoLoginLessonDetailsView(Value param)
    : LessonDetailBase(ModName, std::move(param), {.asGuest = true, .teacherPage = "NoLoginTeacherDetailsView"}) {}

void NoLoginLessonDetailsView::fillBar(DetailBar &bar) {
    bar.setMainButton("立即预约", {this, &NoLoginLessonDetailsView::gotoLogin});
}

void NoLoginLessonDetailsView::gotoLogin() {
    // The same parameter goes to the member's detail screen, so the lesson that opens after login
    // is the one shown here.
    NavManager::askForLogin(
        {.tabRoot = LessonView::ModName, .screen = LessonDetailsView::ModName, .screenParam = param()});
}
