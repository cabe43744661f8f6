#include "lessons/SeatBooking.h"

#include "core/base/AccountData.h"
#include "core/base/LanguageManager.h"
#include "core/session/MyOrderedLessonData.h"
#include "core/shell/AlertManager.h"
#include "exams/LiveClass.h"
#include "lessons/BookingRules.h"
#include "lessons/MyAppointData.h"
#include "lessons/SeatReturns.h"
#include "widgets/PopMessageManager.h"

using LanguageManager::getString;

namespace {

constexpr auto kRefusedKey = "OrderViewJoinLessonErrorAlert";

enum class SeatRequest { Cancel = 1, Book = 2, Swap = 4 };

// `onData` hears the reply's `jsonData`.
HttpManager::Request requestFor(SeatRequest type, int lessonId, const Callback<const Value &> &onData) {
    return {.url = AppConfig::PDU_ADDRESS,
            .param = Value::record({{"accountID", AccountData::accountID()},
                                    {"studentID", AccountData::studentID()},
                                    {"lessonID", lessonId},
                                    {"type", int(type)}}),
            .msgNo = type == SeatRequest::Swap ? ApiConfig::CLASS_API_RESET_LESSON_MESSAGE
                                               : ApiConfig::CLASS_API_ORDER_LESSON_MESSAGE,
            .pduId = AppConfig::ORDER_LESSON_PDU,
            .onReply = {onData.owner(), [onData](const Value &reply) { onData(reply["jsonData"]); }}};
}

// `onFailed` follows the network alert.
void send(SeatRequest type, int lessonId, const Callback<const Value &> &onData, const Callback<> &onFailed = {}) {
    auto request = requestFor(type, lessonId, onData);
    request.errorCallback = onFailed;
    HttpManager::DoRequest(request);
}

bool isCancelled(const Value &data) {
    return data["lessonId"].toInt() != 0;
}

void noteBooked(int lessonId) {
    if (lessonId != 0)
        MyOrderedLessonData::AddLesson(lessonId);
    MyAppointData::dataList.clear();
}

void noteCancelled(int lessonId) {
    MyOrderedLessonData::CancelLesson(lessonId);
    MyAppointData::dataList.clear();
}

bool holds(const Value &bookings, int lessonId) {
    return std::ranges::any_of(bookings.items(),
                               [lessonId](const Value &booking) { return booking["lessonId"].toInt() == lessonId; });
}

// Asks the service which lessons the student holds, for when the reply that would have told has been lost. It insists,
// through the network alert.
void askBookings(const Callback<const Value &> &then) {
    auto request = MyOrderedLessonData::fetchRequest();
    request.onReply = {then.owner(), [then](const Value &reply) { then(reply["jsonData"]["list"]); }};
    request.errorCallback = {then.owner(), [then] { askBookings(then); }};
    HttpManager::DoRequest(request);
}

void reportLostBooking() {
    PopMessageManager::addMessage("原来预约的课程已退出，请重新预约");
}

} // namespace

// Taking the seat.

void SeatBooking::take(Callback<Outcome> done) {
    _done = std::move(done);
    _clashId = 0;
    _droppedId = 0;
    send(SeatRequest::Book, _lessonId, {this, &SeatBooking::onBookBack}, {this, &SeatBooking::withdraw});
}

// Only the reply may have been lost. The seat would then be held unpaid and unknown to the student, and every further
// booking refused. One quiet try is all: most often the network is down and nothing was booked. Should it fail as well,
// the next login gives the seat back.
void SeatBooking::withdraw() {
    if (MyOrderedLessonData::isOrdered(_lessonId))
        return giveUp();
    SeatReturns::note(_lessonId);
    requestCancel(_lessonId,
                  {this,
                   [this](bool) {
                       SeatReturns::forget(_lessonId);
                       giveUp();
                   }},
                  {this, &SeatBooking::giveUp});
}

void SeatBooking::requestCancel(int lessonId, const Callback<bool> &onAnswer, const Callback<> &onFailed) {
    auto request = requestFor(SeatRequest::Cancel, lessonId,
                              {onAnswer.owner(), [onAnswer](const Value &data) { onAnswer(isCancelled(data)); }});
    request.funReplaceAlert = onFailed;
    HttpManager::DoRequest(request);
}

void SeatBooking::onBookBack(const Value &data) {
    _clashId = data["lessonStatus"][0]["id"].toInt();
    switch (BookingRules::readAnswer(data)) {
    case BookingAnswer::Booked: return succeed(Outcome::Booked, data);
    case BookingAnswer::Refused: return refuse(getString(kRefusedKey));
    case BookingAnswer::ClashWithPaid: return refuse(getString("OrderViewJoinLessonExitPayLessonTxt"));
    case BookingAnswer::ClashUnnamed: return refuse("服务端数据异常");
    case BookingAnswer::ClashToRate: return askForRating(data["lessonStatus"][0]["id"].toInt());
    case BookingAnswer::ClashToConfirm:
        return AlertManager::ask(getString("OrderViewJoinLessonNeedExitAlert"), AlertType::YesNo,
                                 {this, &SeatBooking::sendSwap}, {this, &SeatBooking::giveUp});
    }
}

void SeatBooking::askForRating(int otherLessonId) {
    AlertManager::ask(QString::number(otherLessonId), AlertType::Rating, {this, &SeatBooking::sendRating},
                      {this, &SeatBooking::giveUp});
}

void SeatBooking::sendRating(const Value &rating) {
    if (!rating.has("star"))
        return giveUp(); // the OK of another alert has closed this one too
    LiveClass::sendRating(rating, {this, &SeatBooking::sendSwap}, {this, &SeatBooking::giveUp});
}

void SeatBooking::sendSwap() {
    send(SeatRequest::Swap, _lessonId, {this, &SeatBooking::onSwapBack}, {this, &SeatBooking::recheckSwap});
}

// The swap may have been made and only its reply lost.
void SeatBooking::recheckSwap() {
    askBookings({this, [this](const Value &bookings) {
                     if (!holds(bookings, _lessonId))
                         return giveUp();
                     _droppedId = holds(bookings, _clashId) ? 0 : _clashId;
                     noteCancelled(_droppedId);
                     succeed(Outcome::Swapped, Value::record({{"lessonId", _lessonId}}));
                 }});
}

void SeatBooking::onSwapBack(const Value &data) {
    if (data["resultId"].toInt() == 0)
        return refuse(getString(kRefusedKey));
    _droppedId = data["lessonIdDeled"].toInt();
    noteCancelled(_droppedId);
    succeed(Outcome::Swapped, data);
}

void SeatBooking::succeed(Outcome outcome, const Value &data) {
    SeatReturns::forget(_lessonId);
    noteBooked(data["lessonId"].toInt());
    noteBooked(_lessonId);
    _done(outcome);
}

void SeatBooking::refuse(const QString &message) {
    PopMessageManager::addMessage(message);
    giveUp();
}

// Giving it back.

void SeatBooking::cancel(const Callback<> &onCancelled) {
    const auto done = [this, onCancelled] {
        noteCancelled(_lessonId);
        onCancelled();
    };
    const auto onData = [done](const Value &data) {
        if (!isCancelled(data))
            return PopMessageManager::addMessage("取消失败，请稍后再试");
        done();
    };
    // The cancel may have been made and only its reply lost.
    const auto recheck = [this, done] {
        askBookings({this, [this, done](const Value &bookings) {
                         if (!holds(bookings, _lessonId))
                             done();
                     }});
    };
    send(SeatRequest::Cancel, _lessonId, {this, onData}, {this, recheck});
}

void SeatBooking::undo(const Callback<> &onReleased) {
    SeatReturns::note(_lessonId, _droppedId);
    sendUndo(onReleased, false);
}

void SeatBooking::sendUndo(const Callback<> &onReleased, bool isRepeat) {
    const auto onData = [this, onReleased, isRepeat](const Value &data) {
        const int droppedId = std::exchange(_droppedId, 0);
        // A repeat finds nothing to cancel when only the reply to the first request was lost.
        if (isCancelled(data) || isRepeat) {
            noteCancelled(_lessonId);
            onReleased();
        }
        if (droppedId == 0)
            return SeatReturns::forget(_lessonId);
        requestRebooking(droppedId, {this, [this] { SeatReturns::forget(_lessonId); }});
    };
    send(SeatRequest::Cancel, _lessonId, {this, onData}, {this, [this, onReleased] { sendUndo(onReleased, true); }});
}

void SeatBooking::requestRebooking(int lessonId, const Callback<> &then) {
    const auto onData = [lessonId, then](const Value &data) {
        if (BookingRules::readAnswer(data) == BookingAnswer::Booked)
            noteBooked(lessonId);
        else
            reportLostBooking();
        then();
    };
    // The booking may have been made and only its reply lost.
    const auto recheck = [lessonId, then] {
        askBookings({then.owner(), [lessonId, then](const Value &bookings) {
                         if (holds(bookings, lessonId))
                             noteBooked(lessonId);
                         else
                             reportLostBooking();
                         then();
                     }});
    };
    send(SeatRequest::Book, lessonId, {then.owner(), onData}, {then.owner(), recheck});
}
