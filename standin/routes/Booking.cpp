// Seats in live lessons: booking one, cancelling it, and swapping it for a booking at the same time.
#include "standin/Service.h"
#include "standin/routes/Payment.h"
#include "standin/routes/Routes.h"

namespace standin {

namespace {

enum Result { NotDone = 0, Done = 1, Full = 2, AlreadyBooked = 3, Clash = 4, Ended = 5, Withdrawn = 6 };

struct SeatOrder {
    explicit SeatOrder(const Request &request)
        : school(request.school()), student(request.student()), lesson(school.lesson(request.id("lessonID"))) {
        request.expect("accountID", student.id);
        request.expect("studentID", student.studentId);
    }

    // Why the seat cannot be had, whatever else the student has booked.
    [[nodiscard]] std::optional<Result> obstacle() const {
        if (!lesson)
            return Withdrawn;
        if (lesson->hasEnded())
            return Ended;
        if (student.bookings.contains(lesson->id))
            return AlreadyBooked;
        return school.seatsTaken(*lesson) >= lesson->seats ? std::optional(Full) : std::nullopt;
    }

    [[nodiscard]] std::vector<Lesson *> clashes() const {
        auto others = school.bookedLessons(student);
        std::erase_if(others, [this](const Lesson *other) { return other->hasEnded() || !other->overlaps(*lesson); });
        return others;
    }

    School &school;
    Student &student;
    Lesson *lesson;
};

Reply result(Result id) {
    return successData({{"resultId", int(id)}, {"lessonId", 0}});
}

// Only a lesson that has begun is rated before it is given up.
Reply clashWith(const Lesson &other, const Student &student) {
    const bool needsRating = other.hasStarted() && !student.ratings.contains(other.id);
    return successData({{"resultId", int(Clash)},
                        {"hasFeedback", needsRating ? 0 : 1},
                        {"lessonStatus", Value::list({Value::record({{"id", other.id}, {"price", other.price}})})}});
}

Reply book(const Request &request) {
    const SeatOrder order(request);
    if (const auto obstacle = order.obstacle())
        return result(*obstacle);
    if (const auto clashes = order.clashes(); !clashes.empty())
        return clashWith(*clashes.front(), order.student);
    order.student.bookings.insert(order.lesson->id);
    return successData({{"resultId", int(Done)}, {"lessonId", order.lesson->id}});
}

Reply cancel(const Request &request) {
    const SeatOrder order(request);
    if (!order.lesson || request.service().state<Till>().paid.contains({order.student.id, order.lesson->id})
        || order.student.bookings.erase(order.lesson->id) == 0)
        return result(NotDone);
    return successData({{"resultId", int(Done)}, {"lessonId", order.lesson->id}});
}

// One free booking makes way, and no more.
Reply swapSeat(const Request &request) {
    const SeatOrder order(request);
    const auto clashes = order.obstacle() ? std::vector<Lesson *>() : order.clashes();
    if (clashes.size() != 1 || clashes.front()->price > 0)
        return result(NotDone);
    order.student.bookings.erase(clashes.front()->id);
    order.student.bookings.insert(order.lesson->id);
    return successData(
        {{"resultId", int(Done)}, {"lessonIdDeled", clashes.front()->id}, {"lessonId", order.lesson->id}});
}

} // namespace

void addBookingRoutes(Service &service) {
    service.pdu({"1101", "type", 1}, cancel);
    service.pdu({"1101", "type", 2}, book);
    service.pdu({"1101", "type", 4}, swapSeat);
}

} // namespace standin
