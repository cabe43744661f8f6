// A live lesson in full. Its action button books, pays for or cancels the seat, enters the class or opens the review,
// as `BookingRules` decide.
#pragma once

#include "lessons/BookingRules.h"
#include "lessons/LessonDetailBase.h"
#include "lessons/SeatBooking.h"

class LessonDetailsView final : public LessonDetailBase {
public:
    static constexpr auto ModName = "LessonDetailsView";

    explicit LessonDetailsView(Value param);

    [[nodiscard]] StripHints stripHints() const override { return {.cancelSign = lesson().cancelSign()}; }

private:
    void fillBar(DetailBar &bar) override;
    void initAppointLessonButton();
    void setAppointState(BookingState state);
    void intervalLessonState();
    void appointClick();
    void share();
    void openReview();

    void book();
    void onFreeBookingDone(SeatBooking::Outcome outcome);
    [[nodiscard]] bool lessonStart() const;

    void payfor();
    void payBeforeEvent();
    void payError();

    void offerCancel();
    void onCancelled();
    void onSeatReleased();

    Ref<SeatBooking> _seat;
    DetailBar *_bar = nullptr;
    BookingState _state = BookingState::None;
};
