// The student's seat in one live lesson: takes it, through a clash with another booking if need be, and gives it back.
// It keeps the booked lessons up to date, and is a child of its screen, so that it ends with it.
#pragma once

#include "platform/display/Node.h"

class SeatBooking final : public Node {
public:
    enum class Outcome { NoSeat, Booked, Swapped };

    explicit SeatBooking(int lessonId) : _lessonId(lessonId) {}

    // Ends in exactly one call of `done`. Without a seat, the student has been told why, or has declined.
    void take(Callback<Outcome> done);
    // `onCancelled` runs on success alone; a refusal is told to the student.
    void cancel(const Callback<> &onCancelled);
    // Undoes `take` for a seat that was not paid for: insists until the service answers, and books again the lesson
    // that a swap has dropped. `onReleased` runs once the seat is free.
    // A seat that the session's end keeps from being given back here is given back after the next login.
    void undo(const Callback<> &onReleased);

    // A cancel that tells the student nothing: `onAnswer` hears whether the seat was given back, `onFailed` any
    // failure, the end of the session too.
    static void requestCancel(int lessonId, const Callback<bool> &onAnswer, const Callback<> &onFailed);
    // Takes again a booking that a swap has dropped; the student is told when it cannot be had. `then` follows once
    // the outcome is known.
    static void requestRebooking(int lessonId, const Callback<> &then);

private:
    void onBookBack(const Value &data);
    void withdraw();
    void askForRating(int otherLessonId);
    void sendRating(const Value &rating);
    void sendSwap();
    void onSwapBack(const Value &data);
    void recheckSwap();
    void succeed(Outcome outcome, const Value &data);
    void refuse(const QString &message);
    void giveUp() { _done(Outcome::NoSeat); }

    void sendUndo(const Callback<> &onReleased, bool isRepeat);

    int _lessonId;
    int _clashId = 0;   // the booking that stands in the way of this one
    int _droppedId = 0; // the booking that the latest swap has cost
    Callback<Outcome> _done;
};
