// The rules of the lesson detail's action button: which state it is in, what a tap on it does, and what the service's
// answer to a booking means. `now` is the device's time in epoch milliseconds.
#pragma once

#include "lessons/LessonRecord.h"

enum class BookingState {
    None,             // the opener named no known mode
    STATE_NOMARL,     // may be booked
    STATE_APPOINTNOW, // may be booked, and has started
    STATE_APPOINT,    // booked
    STATE_LESSON,     // booked, and has started
    STATE_NOCANCEL,   // paid for, and waiting for its start
    STATE_REVIEW,
};

enum class BookingTap {
    Nothing,
    OpenReview,
    OfferCancel,
    EnterClass,
    Book,
    AskThenBook, // the lesson has started

    // These only tell the student why nothing can be done.
    PaperFailed,
    Ended,
    TooLateToCancel,
    PaidForGood,
    Full,
};

enum class BookingAnswer {
    Nothing, // neither a result nor a lesson: nothing changes
    Booked,
    Refused,
    ClashWithPaid,
    ClashToRate, // the other lesson is rated before it is given up
    ClashToConfirm,
    ClashUnnamed, // a rating is wanted, and no lesson is listed
};

namespace BookingRules {

[[nodiscard]] BookingState stateOf(const LessonRecord &lesson, bool isBooked, double now);
[[nodiscard]] BookingState bookedState(const LessonRecord &lesson, double now);
// The key of the button's label; empty for no label.
[[nodiscard]] QString labelKey(BookingState state, const LessonRecord &lesson);

[[nodiscard]] BookingTap tapIn(BookingState state, const LessonRecord &lesson, bool loadError, double now);

// From the `jsonData` of the reply.
[[nodiscard]] BookingAnswer readAnswer(const Value &data);

} // namespace BookingRules
