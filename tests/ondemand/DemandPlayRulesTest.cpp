/*
 * Walks two decision tables for the controls that start a lesson. The first turns a control and
 * the state of the lesson into a plan: an action, the question to play and whether a record is
 * added. The second does the same for a guest, from the price and from whether anything is
 * explained. Both decisions are reached from the arguments alone, so a new rule needs no more than
 * a new row.
 */
#include "ondemand/DemandPlayRules.h"

#include <gtest/gtest.h>

namespace {

using enum PlayControl;
using enum PlayPlan::Action;

constexpr PlayState::Question kFirst{1, 11};
constexpr PlayState::Question kShown{4, 14};
// Stands for a missing question as well as for a missing id.
constexpr auto kNone = std::nullopt;

TEST(DemandPlayRules, EachControlPlaysTriesBuysOrRefuses) {
    constexpr bool kUnpaid = true;
    constexpr bool kOwned = false;
    constexpr bool kCatalogue = true;
    constexpr bool kDescription = false;
    constexpr bool kRecords = true;
    const struct {
        PlayControl control{};
        // In order: unpaid, catalogue or description, the first question, the shown question, and
        // the id of the question already on record. Unpaid in the catalogue, the recorded question
        // may be tried again without a second record, as with kShown on the Cover; with kFirst on
        // record, a Row showing kShown gets TrialUsed. In the description a record ends the trial
        // even for the same question.
        PlayState state;
        PlayPlan plan;
    } cases[] = {
        {MainButton, {kUnpaid, kDescription, kNone, kNone, kNone}, {Buy}},
        {MainButton, {kOwned, kDescription, kNone, kNone, kNone}, {NothingToPlay}},
        {MainButton, {kOwned, kDescription, kFirst, kNone, kNone}, {PlayAll, kFirst}},
        {MainButton, {kOwned, kCatalogue, kFirst, kShown, kNone}, {PlayAll, kShown}},
        {Cover, {kOwned, kCatalogue, kFirst, kShown, kNone}, {PlayAll, kFirst}},
        {Cover, {kUnpaid, kDescription, kNone, kNone, kNone}, {NothingToPlay}},
        {Cover, {kUnpaid, kDescription, kFirst, kShown, kNone}, {Try, kFirst, kRecords}},
        {Cover, {kUnpaid, kDescription, kFirst, kFirst, kFirst.id}, {TrialUsed}},
        {Cover, {kUnpaid, kCatalogue, kFirst, kNone, kNone}, {NotExplained}},
        {Cover, {kUnpaid, kCatalogue, kFirst, kNone, kFirst.id}, {TrialUsed}},
        {Cover, {kUnpaid, kCatalogue, kFirst, kShown, kShown.id}, {Try, kShown}},
        {Row, {kUnpaid, kCatalogue, kFirst, kShown, kNone}, {Try, kShown, kRecords}},
        {Row, {kUnpaid, kCatalogue, kFirst, kShown, kFirst.id}, {TrialUsed}},
        {Row, {kOwned, kCatalogue, kFirst, kShown, kNone}, {PlayAll, kShown, kRecords}},
        {Row, {kOwned, kCatalogue, kFirst, kShown, kFirst.id}, {PlayAll, kShown}},
    };
    for (const auto &c : cases) {
        // The distance from the start of the table is the index of the row, so a failure names its
        // case.
        SCOPED_TRACE(&c - cases);
        const auto plan = DemandPlayRules::plan(c.control, c.state);
        EXPECT_EQ(plan.action, c.plan.action);
        // Plans without a question leave it at its default, and the id is compared for them too.
        EXPECT_EQ(plan.question.id, c.plan.question.id);
        EXPECT_EQ(plan.addsRecord, c.plan.addsRecord);
    }
}

TEST(DemandPlayRules, AGuestPlaysFreeLessonsAndLogsInForTheRest) {
    constexpr bool kFree = true, kPaid = false, kExplained = true, kUnexplained = false;
    // The price is looked at first: a paid lesson asks for a login even when nothing is explained.
    // The control then decides where the login happens, or whether a free lesson plays as counted
    // or as a row.
    const struct {
        PlayControl control;
        bool isFree;
        bool hasExplained;
        GuestPlay play;
    } cases[] = {
        {MainButton, kPaid, kExplained, GuestPlay::LogIn},
        {Cover, kPaid, kExplained, GuestPlay::LogInHere},
        {Row, kPaid, kUnexplained, GuestPlay::LogInHere},
        {MainButton, kFree, kUnexplained, GuestPlay::NothingToPlay},
        {Row, kFree, kUnexplained, GuestPlay::NothingToPlay},
        {MainButton, kFree, kExplained, GuestPlay::PlayCounted},
        {Cover, kFree, kExplained, GuestPlay::PlayCounted},
        {Row, kFree, kExplained, GuestPlay::PlayRow},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(DemandPlayRules::guestPlan(c.control, c.isFree, c.hasExplained), c.play);
    }
}

} // namespace
