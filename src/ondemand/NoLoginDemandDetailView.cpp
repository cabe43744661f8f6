/*
 * Decides what a guest's tap on play leads to: the login screen, a message or the replay.
 * `guestPlan` makes the choice from the control tapped, whether the lesson is free and whether a
 * first explained question is there. Both playing routes send the count request first and open the
 * replay from its reply, so the player does not open before the service has answered.
 */
#include "ondemand/NoLoginDemandDetailView.h"

#include "core/base/LanguageManager.h"
#include "core/shell/NavManager.h"
#include "exams/ExamData.h"
#include "lessons/LessonView.h"
#include "ondemand/DemandDetailView.h"
#include "ondemand/DemandPlayRules.h"
#include "widgets/PopMessageManager.h"

namespace {

constexpr auto kCountWaitTime = 10s;

} // namespace

NoLoginDemandDetailView::NoLoginDemandDetailView(Value param)
    : DemandDetailBase(ModName, std::move(param), {.asGuest = true, .teacherPage = "NoLoginTeacherDetailsView"}) {}

void NoLoginDemandDetailView::destory() {
    ExamData::clearData();
    DemandDetailBase::destory();
}

void NoLoginDemandDetailView::play(PlayControl control) {
    switch (DemandPlayRules::guestPlan(control, lesson().isFree(), bool(playState().firstExplained))) {
    // This login leads to the tab alone, whereas `gotoLogin` also names the lesson's detail as the
    // screen to open.
    case GuestPlay::LogIn: return NavManager::askForLogin({.tabRoot = LessonView::ModName});
    case GuestPlay::LogInHere: return gotoLogin();
    case GuestPlay::NothingToPlay: return PopMessageManager::addMessage(LanguageManager::getString("noLessonData"));
    case GuestPlay::PlayRow: return enterReview();
    case GuestPlay::PlayCounted: return gotoGetDemData();
    }
}

// Unlike `enterReview`, this route sets its own waiting time, updates the count on the page before
// opening the replay, and starts over on failure.
void NoLoginDemandDetailView::gotoGetDemData() {
    auto request = countRequest();
    request.waitTime = kCountWaitTime;
    request.onReply = {this, [this] {
                           showCountedPlay();
                           gotoInter();
                       }};
    // A retry builds a fresh request through the same method, so its reply again both shows the
    // count and opens the replay.
    request.errorCallback = {this, &NoLoginDemandDetailView::gotoGetDemData};
    HttpManager::DoRequest(request);
}

void NoLoginDemandDetailView::enterReview() {
    auto request = countRequest();
    request.onReply = {this, &NoLoginDemandDetailView::gotoInter};
    HttpManager::DoRequest(request);
}

// The page index is read when the reply arrives, not at the tap, so a question turned to meanwhile
// is the one that opens.
void NoLoginDemandDetailView::gotoInter() {
    openReplay({.selectIndex = pageIndex()});
}

// The student's detail opens directly above the tab, so its way back shows the tab bar, and it learns anew what
// belongs to the account.
void NoLoginDemandDetailView::gotoLogin() {
    // The copy lets the keys below be removed without taking them from the record this page still
    // uses. `model`, for one, holds what a single opening has loaded.
    const auto item = lesson().value().shallowCopy();
    for (const auto *key : {"collction", "model", "hideNav"})
        item.remove(key);
    NavManager::askForLogin({.tabRoot = LessonView::ModName,
                             .rootParam = Value::record({{"type", 1}}),
                             .screen = DemandDetailView::ModName,
                             .screenParam = item});
}
