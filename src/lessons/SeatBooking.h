// The student's seat in one live lesson: takes it, through a clash with another booking if need be, and gives it back.
// It keeps the booked lessons up to date, and is a child of its screen, so that it ends with it. A request that fails
// on the network shows the network alert and changes nothing: what the service holds shows at the next reading of the
// student's bookings.
#pragma once

#include "platform/display/Node.h"

class SeatBooking final : public Node {
public:
    enum class Outcome { NoSeat, Booked, Swapped };

    explicit SeatBooking(int lessonId) : _lessonId(lessonId) {}

    // `done` hears the outcome once there is one: a seat, or none because the service refused (the student has been
    // told why), the rating was declined or the swap failed. It is not called when the flow stops without an outcome:
    // after a network failure, a reply that says nothing, a declined swap question or a clash that names no lesson.
    // A booking notes this lesson and the one that its reply names as booked; a swap only the one that its reply names,
    // and the screen notes this lesson with `noteBooked` where it stays to show it.
    void take(Callback<Outcome> done);
    void noteBooked();
    // `onCancelled` runs only when the reply says that the seat is given back.
    void cancel(const Callback<> &onCancelled);

private:
    void onBookBack(const Value &data);
    void askForRating(int otherLessonId);
    void sendRating(const Value &rating);
    void sendSwap();
    void onSwapBack(const Value &data);
    void succeed(Outcome outcome, const Value &data);
    void refuse(const QString &message);
    void giveUp() { _done(Outcome::NoSeat); }

    int _lessonId;
    Callback<Outcome> _done;
};
