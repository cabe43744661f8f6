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

void reportLostBooking() {
    PopMessageManager::addMessage("原来预约的课程已退出，请重新预约");
}

} // namespace

// Taking the seat.

void SeatBooking::take(Callback<Outcome> done) {
    _done = std::move(done);
    _droppedId = 0;
    send(SeatRequest::Book, _lessonId, {this, &SeatBooking::onBookBack}, {this, &SeatBooking::withdraw});
}

// Only the reply may have been lost. The seat would then be held unpaid and unknown to the student, and every further
// booking refused. One quiet try is all: most often the network is down and nothing was booked.
void SeatBooking::withdraw() {
    if (MyOrderedLessonData::isOrdered(_lessonId))
        return giveUp();
    auto request = requestFor(SeatRequest::Cancel, _lessonId, {this, [this](const Value &) { giveUp(); }});
    request.funReplaceAlert = {this, &SeatBooking::giveUp};
    HttpManager::DoRequest(request);
}

void SeatBooking::onBookBack(const Value &data) {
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
    send(SeatRequest::Swap, _lessonId, {this, &SeatBooking::onSwapBack}, {this, &SeatBooking::giveUp});
}

void SeatBooking::onSwapBack(const Value &data) {
    if (data["resultId"].toInt() == 0)
        return refuse(getString(kRefusedKey));
    _droppedId = data["lessonIdDeled"].toInt();
    noteCancelled(_droppedId);
    succeed(Outcome::Swapped, data);
}

void SeatBooking::succeed(Outcome outcome, const Value &data) {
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
    const auto onData = [this, onCancelled](const Value &data) {
        if (!isCancelled(data))
            return PopMessageManager::addMessage("取消失败，请稍后再试");
        noteCancelled(_lessonId);
        onCancelled();
    };
    send(SeatRequest::Cancel, _lessonId, {this, onData});
}

void SeatBooking::sendUndo(const Callback<> &onReleased, bool isRepeat) {
    const auto onData = [this, onReleased, isRepeat](const Value &data) {
        const int droppedId = std::exchange(_droppedId, 0);
        // A repeat finds nothing to cancel when only the reply to the first request was lost.
        if (isCancelled(data) || isRepeat) {
            noteCancelled(_lessonId);
            onReleased();
        }
        if (droppedId != 0)
            bookAgain(droppedId);
    };
    send(SeatRequest::Cancel, _lessonId, {this, onData}, {this, [this, onReleased] { sendUndo(onReleased, true); }});
}

void SeatBooking::bookAgain(int lessonId) {
    const auto onData = [lessonId](const Value &data) {
        if (BookingRules::readAnswer(data) == BookingAnswer::Booked)
            noteBooked(lessonId);
        else
            reportLostBooking();
    };
    send(SeatRequest::Book, lessonId, {this, onData}, {this, reportLostBooking});
}
