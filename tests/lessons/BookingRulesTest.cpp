/*
 * Checks the booking rules as plain decisions in three tables: the state of a lesson, what a tap
 * does in a state, and what a reply to a booking means. The time is passed in as an argument, so
 * no app or clock is needed. The rows pin down the order in which the rules apply, so a row often
 * breaks several rules at once and expects the first to win.
 */
#include "lessons/BookingRules.h"

#include "platform/data/Json.h"

#include <gtest/gtest.h>

namespace {

using enum BookingState;

// Rows at exactly kStart or kEnd show to which side a limit belongs; the others lie one unit
// before or after it.
constexpr double kStart = 1000;
constexpr double kEnd = 2000;
constexpr double kBefore = kStart - 1;
constexpr double kDuring = kStart + 1;
constexpr double kAfter = kEnd + 1;

// Price and seats are taken as a Value so that rows can pass a number or a string, such as "0.00"
// and "0", which the rules must read alike.
LessonRecord lessonWith(const Value &price, const Value &seatsLeft, const char *mode = "") {
    return LessonRecord(Value::record(
        {{"startTime", kStart}, {"endTime", kEnd}, {"price", price}, {"appointSize", seatsLeft}, {"showType", mode}}));
}

TEST(BookingRules, TheStateFollowsModeBookingTimeAndPrice) {
    constexpr auto timetable = LessonRecord::SHOW_APPOINTFRIST;
    constexpr auto mine = LessonRecord::SHOW_APPOINTLIST;
    // At exactly kStart a lesson not booked is still in its normal state, while a booked one is
    // already a lesson to enter. The list of one's own lessons counts them as booked even where
    // isBooked is false, and there a price of 0.01 already rules out cancelling. The review mode
    // ignores time and price, and an unknown mode gives None.
    const struct {
        const char *mode = nullptr;
        bool isBooked = false;
        Value price;
        double now = 0;
        BookingState state{};
    } cases[] = {
        {timetable, false, 0, kStart, STATE_NOMARL},
        {timetable, false, 0, kDuring, STATE_APPOINTNOW},
        {timetable, true, 9, kBefore, STATE_APPOINT},
        {timetable, true, 0, kStart, STATE_LESSON},
        {mine, false, "0.00", kBefore, STATE_APPOINT},
        {mine, false, 0.01, kBefore, STATE_NOCANCEL},
        {mine, false, 9, kStart, STATE_LESSON},
        {LessonRecord::SHOW_REVIEW, true, 0, kBefore, STATE_REVIEW},
        {"other", true, 0, kBefore, None},
    };
    for (const auto &c : cases) {
        // The loop variable has to be a reference into the array, or this difference would not be
        // the row's index.
        EXPECT_EQ(BookingRules::stateOf(lessonWith(c.price, 1, c.mode), c.isBooked, c.now), c.state)
            << "row " << &c - cases;
    }
}

TEST(BookingRules, ATapIsCheckedAgainstPaperEndSeatsAndStartInThatOrder) {
    using enum BookingTap;
    // Fields left out mean a free lesson with one seat and a paper that loaded. A failed paper
    // comes before the end of the lesson, and a review opens even after it. At exactly kEnd the
    // class can still be entered. Having no seats left stops a booking but not a cancellation.
    const struct {
        BookingState state{};
        double now = 0;
        BookingTap tap{};
        Value price = 0;
        Value seatsLeft = 1;
        bool loadError = false;
    } cases[] = {
        {STATE_REVIEW, kAfter, PaperFailed, 0, 1, true},
        {STATE_NOMARL, kAfter, PaperFailed, 0, 1, true},
        {STATE_REVIEW, kAfter, OpenReview},
        {STATE_LESSON, kAfter, Ended},
        {None, kAfter, Ended},
        {STATE_LESSON, kEnd, EnterClass},
        {STATE_APPOINT, kBefore, OfferCancel, 0, 0},
        {STATE_APPOINT, kBefore, PaidForGood, 0.01},
        {STATE_APPOINT, kDuring, TooLateToCancel, 9},
        {STATE_NOMARL, kStart, Book},
        {STATE_NOMARL, kDuring, AskThenBook},
        {STATE_APPOINTNOW, kDuring, Full, 0, "0"},
        {STATE_NOMARL, kBefore, Full, 0, -1},
        {STATE_NOCANCEL, kBefore, Nothing, 9},
        {None, kBefore, Nothing},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(BookingRules::tapIn(c.state, lessonWith(c.price, c.seatsLeft), c.loadError, c.now), c.tap)
            << "row " << &c - cases;
    }
}

TEST(BookingRules, OnlyAnAnswerThatSaysSomethingIsABooking) {
    using enum BookingAnswer;
    // The result code outranks the lesson id, so 2 with an id is still a refusal; without a code,
    // an id other than 0 is a booking. Code 4 is a clash: feedback given asks to confirm,
    // otherwise the first lesson in the list decides by its price. An empty list counts like a
    // price of 0, a missing or malformed one leaves the clash unnamed.
    const std::pair<const char *, BookingAnswer> cases[] = {
        {R"({"resultId":0})", Booked},
        {R"({"resultId":7})", Booked},
        {R"({"lessonId":12})", Booked},
        {R"({"lessonId":0})", Nothing},
        {R"({})", Nothing},
        {R"(null)", Nothing},
        {R"({"resultId":2,"lessonId":12})", Refused},
        {R"({"resultId":"3"})", Refused},
        {R"({"resultId":5})", Refused},
        {R"({"resultId":6})", Refused},
        {R"({"resultId":4,"hasFeedback":0,"lessonStatus":[{"id":3,"price":"0.01"}]})", ClashWithPaid},
        {R"({"resultId":4,"hasFeedback":0,"lessonStatus":[{"id":3,"price":0}]})", ClashToRate},
        {R"({"resultId":4,"hasFeedback":1})", ClashToConfirm},
        {R"({"resultId":4,"hasFeedback":0})", ClashUnnamed},
        {R"({"resultId":4,"hasFeedback":0,"lessonStatus":"none"})", ClashUnnamed},
        {R"({"resultId":4,"hasFeedback":0,"lessonStatus":[]})", ClashToRate},
        {R"({"resultId":4,"hasFeedback":0,"lessonStatus":[{"id":0,"price":0}]})", ClashToRate},
    };
    for (const auto &[json, answer] : cases)
        EXPECT_EQ(BookingRules::readAnswer(Json::parse(QString(json)).value_or(Value())), answer) << json;
}

} // namespace
