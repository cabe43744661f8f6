/*
 * Fills the tab with one login invitation, whose button asks for a login with `ClassView` as the
 * tab's root, and shows the navigation when revealed.
 */
#include "classroom/NoLoginClassView.h"

#include "classroom/ClassView.h"
#include "core/shell/NavManager.h"

void NoLoginClassView::init() {
    ClassTab::init();
    addChild(invitation("NoLoginClassViewNeedLoginDescTxt", "NoLoginClassViewNeedLoginBtnTxt",
                        {this, [] { NavManager::askForLogin({.tabRoot = ClassView::ModName}); }}));
}

void NoLoginClassView::revealed() {
    NavManager::ShowNav();
}
