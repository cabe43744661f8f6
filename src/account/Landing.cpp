/*
 * Decides which screen follows the login screen, from the lists in NoLoginData and the view stack.
 * After a login, waiting screens are restored or a tab is opened; a cancel goes to a stored root
 * or uncovers the screen below. The lists are used up as they are read, so one login's destination
 * does not serve the next.
 */
#include "account/Landing.h"

#include "account/LoginSession.h"
#include "account/LoginView.h"
#include "core/session/NoLoginData.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "widgets/PopMessageManager.h"

namespace {

using NoLoginData::Step;

const QHash<QString, Tab> kTabOfRoot{{"LessonView", Tab::Lessons},
                                     {"SearchTeacherView", Tab::Teachers},
                                     {"ClassView", Tab::Classes},
                                     {"InfoView", Tab::Me},
                                     {"NoLoginInfoView", Tab::Me}};

// The menu is rebuilt first, so that the tab is marked on the new one. A root that is not in the
// table counts as Lessons.
void showBarFor(const QString &root) {
    NavManager::rebuild();
    NavManager::menu().setChoseNotEvent(kTabOfRoot.value(root, Tab::Lessons));
}

void swapToTab(const QString &root) {
    showBarFor(root);
    ViewManager::SwapView(root);
}

// Clears out whatever lies below the top view, the login screen included, and then pushes the
// detail screen over the root that is left.
void openAboveRoot(const Step &detail) {
    for (auto *const view : ViewManager::stack()) {
        if (view != ViewManager::top())
            ViewManager::removeView(view, ViewManager::Exit::AtOnce);
    }
    detail.param.set("showType", "SHOW_APPOINTFRIST");
    NavManager::pushOverBar(detail.viewName, detail.param);
}

void resume(View &login, const Step &root, const Step &detail) {
    PopMessageManager::addMessage("登录成功");
    showBarFor(root.viewName);
    // The listener is set before AddView, since an entrance without animation may complete within
    // that call. It copies detail, because the list that holds it is local to enterTabs.
    ViewManager::Dis.once(ViewManager::ADD_COMPLATE, &login, [detail] { openAboveRoot(detail); });
    ViewManager::AddView(root.viewName, root.param, ViewManager::Entrance::AtOnce);
}

} // namespace

void Landing::enterTabs(View &login) {
    // Both lists are emptied before any branch, also for a guest who uses neither.
    const auto roots = std::exchange(NoLoginData::noLoginViewName, {});
    const auto wayBack = std::exchange(NoLoginData::cacheData, {});
    login.setChildrenTakeInput(false);
    // What was waiting is for a student: a guest starts afresh.
    if (roots.isEmpty() || NavManager::LoginType == NavManager::Guest) {
        NavManager::rebuild();
        NavManager::menu().tap(Tab::Lessons);
    } else if (wayBack.size() == 2 && wayBack.first().viewName == roots.first()) {
        // Two steps are a root and the detail above it. With roots {"InfoView"} and a way back
        // that starts at "LessonView", this branch is passed over and InfoView opens alone.
        resume(login, wayBack.first(), wayBack.last());
    } else { // a way back to another root is left over from a cancelled login
        swapToTab(roots.first());
    }
}

void Landing::cancel(View &login) {
    // With the login screen alone on the stack there is nothing to uncover, so the student becomes
    // a guest and gets a root to go to.
    if (ViewManager::stack().size() == 1) {
        LoginSession::end();
        NoLoginData::backView = {"NoLoginInfoView"};
    }
    if (NoLoginData::backView.isEmpty())
        stepBack(login);
    else
        swapToTab(NoLoginData::backView.takeFirst());
}

// The stack is examined before the removal and still counts the leaving screen: a size of two
// means that one view is uncovered.
void Landing::stepBack(View &screen) {
    // A login screen left alone by a logout or an expired session has no tab bar over it.
    if (const auto stack = ViewManager::stack(); stack.size() == 2 && stack.front()->name() != LoginView::ModName)
        NavManager::showAfterPop();
    ViewManager::removeView(&screen);
}
