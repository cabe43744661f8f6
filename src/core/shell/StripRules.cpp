/*
 * Decides the strip's colour by screen names, apart from the act of colouring, which only `apply`
 * does. In both rule functions the first match wins, so the order of the tests is part of the
 * rules.
 */
#include "core/shell/StripRules.h"

#include "core/base/Comm.h"
#include "core/shell/View.h"

using StyleConfig::C0, StyleConfig::C1, StyleConfig::C6;
using enum StripChange;

namespace {

// Accepts null, which is what `onInit` passes as the top of an empty stack.
bool is(const View *view, const QStringList &names) {
    return view && names.contains(view->name());
}

bool isDemandDetail(const View *view) {
    return is(view, {"DemandDetailView", "NoLoginDemandDetailView"});
}

} // namespace

// `View::init` calls this while the entering screen is not yet on the stack, so the top is the
// screen that it will cover or replace.
std::optional<StripRules::Step> StripRules::onInit(const std::vector<View *> &stack, const View &entering) {
    const View *const next = &entering;
    const View *const top = stack.empty() ? nullptr : stack.back();
    // An `InfoView` that was given a parameter is not the tab, and falls through to the later
    // rules.
    if ((is(next, {"InfoView"}) && next->param().isNil()) || is(next, {"NoLoginInfoView"}))
        return Step{C1, Fade};
    if (is(next, {"StartView"}))
        return Step{C0, AtOnce};
    if (is(next, {"LoginView"}))
        return std::nullopt;
    if (isDemandDetail(top)) {
        const bool keepsColor = is(next, {"ReviewPlayer"}) || (is(top, {"DemandDetailView"}) && is(next, {"InfoView"}));
        return keepsColor ? std::nullopt : std::optional(Step{C6, FromRight});
    }
    if (isDemandDetail(next))
        return Step{next->stripHints().colorInt, FromRight};
    if (is(top, {"InfoView"}) && stack.size() > 1)
        return Step{C6, FromRight};
    if (is(next, {"CompanyMapView"}))
        return Step{0x000000, AtOnce};

    // The stack alone does not tell a push from a swap. An entering screen that is not one of the
    // sibling tab roots counts as pushed over this tab, and its colour slides in with it.
    const bool isPushedOverMeTab =
        (is(top, {"InfoView"}) && !is(next, {"LessonView", "SearchTeacherView", "ClassView"}))
        || (is(top, {"NoLoginInfoView"}) && stack.size() == 1
            && !is(next, {"NoLoginLessonView", "NoLoginSearchTeacherView", "NoLoginClassView"}));
    return Step{C6, isPushedOverMeTab ? FromRight : Fade};
}

// Expects the leaving screen to be still the last of the stack. With fewer than two screens
// nothing is revealed.
std::optional<StripRules::Step> StripRules::onSlideOut(const std::vector<View *> &stack) {
    if (stack.size() < 2)
        return std::nullopt;
    const View *const removed = stack.back();
    const View *const revealed = stack[stack.size() - 2];
    const bool isOverRoot = stack.size() == 2;
    const auto forGuest = is(removed, {"LoginView"}) ? AtOnce : FromLeft; // the login slides down, not aside

    // With three screens, a `LoginView` leaving a `NoLoginDemandDetailView` gives `AtOnce`; with
    // just those two it gives `FromLeft`.
    if (isDemandDetail(revealed))
        return Step{revealed->stripHints().colorInt,
                    !isOverRoot && is(revealed, {"NoLoginDemandDetailView"}) ? forGuest : FromLeft};
    if (isDemandDetail(removed))
        return Step{C6, FromLeft};
    if (!isOverRoot)
        return std::nullopt;
    if (is(revealed, {"InfoView"}))
        return Step{C1, FromLeft};
    if (is(revealed, {"NoLoginInfoView"}))
        return Step{C1, forGuest};
    if (is(revealed, {"ClassView"}) && revealed->stripHints().topStatus && !removed->stripHints().cancelSign)
        return Step{kLessonPanelColor, FromLeft};
    return std::nullopt;
}

void StripRules::apply(const std::optional<Step> &step) {
    if (step && Comm::isIos())
        qorin::ChangeBgColor(step->color, step->change);
}
