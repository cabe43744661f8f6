/*
 * Runs a booking as a chain of requests and questions, where each reply or answer starts the next
 * step. A clash with another booking leads to a swap, after a rating or a plain confirmation.
 * Steps that reach an outcome report it through the callback stored by take, so one booking at a
 * time can be under way on an object. Successful steps also update the shared set of booked
 * lessons and empty the cached list of bookings, so that the list is asked for again.
 */
#include "lessons/SeatBooking.h"

#include "core/base/AccountData.h"
#include "core/base/LanguageManager.h"
#include "core/session/MyOrderedLessonData.h"
#include "core/shell/AlertManager.h"
#include "exams/LiveClass.h"
#include "lessons/BookingRules.h"
#include "lessons/MyAppointData.h"
#include "widgets/PopMessageManager.h"

using LanguageManager::getString;

namespace {

// These numbers are sent to the service as the request's type, so they must not be renumbered.
enum class SeatRequest { Cancel = 1, Book = 2, Swap = 4 };

// `onData` hears the reply's `jsonData`. A failure shows the network alert, and nothing follows it.
void send(SeatRequest type, int lessonId, const Callback<const Value &> &onData) {
    // Booking and cancelling share a message number and differ in the type alone; a swap has its
    // own number. The reply is bound to the owner of onData.
    HttpManager::DoRequest({.url = AppConfig::PDU_ADDRESS,
                            .param = Value::record({{"accountID", AccountData::accountID()},
                                                    {"studentID", AccountData::studentID()},
                                                    {"lessonID", lessonId},
                                                    {"type", int(type)}}),
                            .msgNo = type == SeatRequest::Swap ? ApiConfig::CLASS_API_RESET_LESSON_MESSAGE
                                                               : ApiConfig::CLASS_API_ORDER_LESSON_MESSAGE,
                            .pduId = AppConfig::ORDER_LESSON_PDU,
                            .onReply = {onData.owner(), [onData](const Value &reply) { onData(reply["jsonData"]); }}});
}

void markBooked(int lessonId) {
    // A reply without a lesson id reads as 0, which must not enter the booked lessons. The cached
    // list is emptied all the same, while its scroll position is kept.
    if (lessonId != 0)
        MyOrderedLessonData::AddLesson(lessonId);
    MyAppointData::dataList.clear();
}

void noteCancelled(int lessonId) {
    MyOrderedLessonData::CancelLesson(lessonId);
    MyAppointData::dataList.clear();
}

} // namespace

// Taking the seat.

void SeatBooking::take(Callback<Outcome> done) {
    // Stored before the request goes out, since the later steps have no other way to reach it.
    _done = std::move(done);
    send(SeatRequest::Book, _lessonId, {this, &SeatBooking::onBookBack});
}

void SeatBooking::onBookBack(const Value &data) {
    switch (BookingRules::readAnswer(data)) {
    case BookingAnswer::Nothing: return;
    case BookingAnswer::Booked: return succeed(Outcome::Booked, data);
    case BookingAnswer::Refused: return refuse(getString("OrderViewJoinLessonErrorAlert"));
    case BookingAnswer::ClashWithPaid: return refuse(getString("OrderViewJoinLessonExitPayLessonTxt"));
    case BookingAnswer::ClashUnnamed: return PopMessageManager::addMessage("服务端数据异常");
    // The id of the first clashing lesson is the one to rate, not the lesson being booked.
    case BookingAnswer::ClashToRate: return askForRating(data["lessonStatus"][0]["id"].toInt());
    case BookingAnswer::ClashToConfirm:
        return AlertManager::ask(getString("OrderViewJoinLessonNeedExitAlert"), AlertType::YesNo,
                                 {this, &SeatBooking::sendSwap});
    }
}

void SeatBooking::askForRating(int otherLessonId) {
    // The rating alert takes the lesson id as its text, so lesson 42 is passed as "42".
    AlertManager::ask(QString::number(otherLessonId), AlertType::Rating, {this, &SeatBooking::sendRating},
                      {this, &SeatBooking::giveUp});
}

// Whatever the rating's reply holds, the swap follows it.
void SeatBooking::sendRating(const Value &rating) {
    if (!rating.has("star"))
        return giveUp(); // the OK of another alert has closed this one too
    LiveClass::sendRating(rating, {this, &SeatBooking::sendSwap});
}

void SeatBooking::sendSwap() {
    // Reached from the confirmation and from the rating alike, and it sends the lesson wanted, not
    // the one to be dropped; the reply names that one.
    send(SeatRequest::Swap, _lessonId, {this, &SeatBooking::onSwapBack});
}

void SeatBooking::onSwapBack(const Value &data) {
    if (data["resultId"].toInt() == 0)
        return giveUp();
    // The dropped lesson leaves the booked set before the new one enters it, and both happen
    // before the caller hears of the swap.
    noteCancelled(data["lessonIdDeled"].toInt());
    succeed(Outcome::Swapped, data);
}

void SeatBooking::succeed(Outcome outcome, const Value &data) {
    // If lesson 7 is booked and the reply names 9, both are noted; after a swap whose reply names
    // 9, only 9 is.
    markBooked(data["lessonId"].toInt());
    if (outcome == Outcome::Booked)
        noteBooked();
    // Called last, so that the caller already finds the booked lessons up to date.
    _done(outcome);
}

void SeatBooking::noteBooked() {
    markBooked(_lessonId);
}

void SeatBooking::refuse(const QString &message) {
    PopMessageManager::addMessage(message);
    giveUp();
}

// Giving it back.

void SeatBooking::cancel(const Callback<> &onCancelled) {
    // The callback is captured by value, because the reply arrives after this method has returned.
    send(SeatRequest::Cancel, _lessonId, {this, [this, onCancelled](const Value &data) {
                                              if (data["lessonId"].toInt() == 0)
                                                  return;
                                              noteCancelled(_lessonId);
                                              onCancelled();
                                          }});
}
