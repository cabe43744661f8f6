/*
 * Decides what the booking button shows and does, from the lesson, the clock and the service's
 * reply, without keeping any state of its own. stateOf() picks the state, which labelKey() turns
 * into a label and tapIn() into an action. readAnswer() then sorts the reply to a booking.
 */
#include "lessons/BookingRules.h"

using enum BookingState;

namespace {

constexpr int kClash = 4;
const QList<int> kRefusals{2, 3, 5, 6};

BookingTap tapWhenBooked(const LessonRecord &lesson, bool hasStarted) {
    if (hasStarted)
        return BookingTap::TooLateToCancel;
    return lesson.isFree() ? BookingTap::OfferCancel : BookingTap::PaidForGood;
}

BookingTap tapWhenOpen(const LessonRecord &lesson, bool hasStarted) {
    if (lesson.isFull())
        return BookingTap::Full;
    return hasStarted ? BookingTap::AskThenBook : BookingTap::Book;
}

BookingAnswer readClash(const Value &data) {
    // The order decides: a price on the first listed lesson outweighs the feedback flag, and
    // whether a list came at all matters only after both.
    const auto other = data["lessonStatus"][0];
    if (other["price"].toNumber() > 0)
        return BookingAnswer::ClashWithPaid;
    if (data["hasFeedback"] != 0)
        return BookingAnswer::ClashToConfirm;
    return data["lessonStatus"].isList() ? BookingAnswer::ClashToRate : BookingAnswer::ClashUnnamed;
}

} // namespace

BookingState BookingRules::stateOf(const LessonRecord &lesson, bool isBooked, double now) {
    const auto mode = lesson.showType();
    if (mode == LessonRecord::SHOW_APPOINTFRIST) {
        if (isBooked)
            return bookedState(lesson, now);
        // At the very start time an unbooked lesson is still STATE_NOMARL, while bookedState()
        // already gives STATE_LESSON.
        return now > lesson.startTime() ? STATE_APPOINTNOW : STATE_NOMARL;
    }
    if (mode == LessonRecord::SHOW_APPOINTLIST) {
        // This mode takes the lesson as booked and does not look at `isBooked`. A paid lesson is
        // STATE_NOCANCEL only until its start, then STATE_LESSON like a free one.
        const auto state = bookedState(lesson, now);
        return state == STATE_APPOINT && !lesson.isFree() ? STATE_NOCANCEL : state;
    }
    return mode == LessonRecord::SHOW_REVIEW ? STATE_REVIEW : None;
}

BookingState BookingRules::bookedState(const LessonRecord &lesson, double now) {
    return now < lesson.startTime() ? STATE_APPOINT : STATE_LESSON;
}

QString BookingRules::labelKey(BookingState state, const LessonRecord &lesson) {
    switch (state) {
    case STATE_NOMARL: return lesson.isFree() ? "AppointLessonNow" : "PayforAndAppoint";
    case STATE_APPOINTNOW: return "OrderLessonInfoViewJoinBtnTxt";
    case STATE_APPOINT: return "LessonListJoinedTxt";
    case STATE_LESSON: return "OrderLessonInfoViewInterClassBtnTxt";
    case STATE_NOCANCEL: return "OrderTeacherInfoViewWaitBtnTxt";
    case STATE_REVIEW: return "demand";
    case None: break;
    }
    return {};
}

BookingTap BookingRules::tapIn(BookingState state, const LessonRecord &lesson, bool loadError, double now) {
    if (loadError)
        return BookingTap::PaperFailed;
    // A review stays open after the lesson's end, so it alone skips this test.
    if (state != STATE_REVIEW && lesson.endTime() < now)
        return BookingTap::Ended;
    // The time is compared anew, since the state may have been worked out earlier: STATE_APPOINT
    // gives TooLateToCancel once the start has passed.
    const bool hasStarted = lesson.startTime() < now;
    switch (state) {
    case STATE_NOMARL:
    case STATE_APPOINTNOW: return tapWhenOpen(lesson, hasStarted);
    case STATE_APPOINT: return tapWhenBooked(lesson, hasStarted);
    case STATE_LESSON: return BookingTap::EnterClass;
    case STATE_REVIEW: return BookingTap::OpenReview;
    case STATE_NOCANCEL:
    case None: break;
    }
    return BookingTap::Nothing;
}

BookingAnswer BookingRules::readAnswer(const Value &data) {
    const auto result = data["resultId"];
    if (result.toInt() == kClash)
        return readClash(data);
    if (result.isNil() && data["lessonId"].toInt() == 0)
        return BookingAnswer::Nothing;
    // Whatever is not listed as a refusal counts as booked, a result of 1 or 7 for instance.
    return kRefusals.contains(result.toInt()) ? BookingAnswer::Refused : BookingAnswer::Booked;
}
