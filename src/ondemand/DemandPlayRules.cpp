/*
 * Works out what a tap on a play control leads to, purely from the state passed in, and leaves the
 * acting to the caller. The order of the checks matters: an earlier one settles the case for those
 * below it.
 */
#include "ondemand/DemandPlayRules.h"

using enum PlayPlan::Action;

namespace {

// The description offers the first explained question, once. The catalogue offers any one question, again and again.
PlayPlan planTrial(const PlayState &state) {
    const auto &wanted = state.onCatalogue ? state.shownExplained : state.firstExplained;
    if (!state.recordedId)
        return wanted ? PlayPlan{Try, *wanted, true} : PlayPlan{NotExplained};
    // With question 7 recorded, 7 can be tried again without a new record, while 8 gives
    // TrialUsed.
    if (state.onCatalogue && wanted && wanted->id == *state.recordedId)
        return {Try, *wanted};
    return {TrialUsed};
}

} // namespace

PlayPlan DemandPlayRules::plan(PlayControl control, const PlayState &state) {
    // Comes before the check for explanations, so a lesson without any can still be bought.
    if (state.needsPaying && control == PlayControl::MainButton)
        return {Buy};
    if (!state.firstExplained)
        return {NothingToPlay};
    if (state.needsPaying)
        return planTrial(state);
    if (control == PlayControl::Cover)
        return {PlayAll, *state.firstExplained};
    return {PlayAll, state.shownExplained.value_or(*state.firstExplained),
            control == PlayControl::Row && !state.recordedId};
}

GuestPlay DemandPlayRules::guestPlan(PlayControl control, bool isFree, bool hasExplained) {
    if (!isFree)
        return control == PlayControl::MainButton ? GuestPlay::LogIn : GuestPlay::LogInHere;
    if (!hasExplained)
        return GuestPlay::NothingToPlay;
    return control == PlayControl::Row ? GuestPlay::PlayRow : GuestPlay::PlayCounted;
}

bool DemandPlayRules::isMainButtonEnabled(const PlayState &state) {
    // Disabled only on the catalogue, when nothing has to be paid and the question shown has no
    // explanation.
    return !state.onCatalogue || state.needsPaying || state.shownExplained;
}
