/*
 * Runs a student's booking of one lesson, from the main button through a free or paid booking to
 * cancelling. setAppointState() stores _state and builds the button for it; a tap hands that state
 * to BookingRules::tapIn(), whose answer picks the next step. Seats are taken and given back
 * through _seat, and its callbacks lead back to setAppointState(), into the class or out of the
 * page. fillBar() has to come first, as it stores the _bar that the button is put on.
 */
#include "lessons/LessonDetailsView.h"

#include "account/PayView.h"
#include "core/base/CommText.h"
#include "core/base/LanguageManager.h"
#include "core/session/MyOrderedLessonData.h"
#include "core/shell/AlertManager.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "exams/ClassData.h"
#include "platform/events/Timer.h"
#include "widgets/ActionSheet.h"
#include "widgets/PopMessageManager.h"

using LanguageManager::getString;
using PopMessageManager::addMessage;

namespace {

constexpr qreal kShareWidth = qorin::AppWidth / 2;
constexpr Duration kRecheckWithin = 1h;
constexpr qreal kCancelSheetHeight = 432; // it rises from just under the screen

QString timeUntil(double moment) {
    // The difference is in milliseconds: 5,400,000 become 5400 seconds, an hour and a half.
    const auto text = Comm::secToMinStr((moment - Clock::wallMs()) / 1000, Comm::DurationForm::DaysHoursMinutes);
    return text.isEmpty() ? "小于1分钟" : text;
}

void enterClass() {
    NavManager::ShowNav();
    ViewManager::SwapView("ClassView", Value::record({{"autoInter", true}}));
}

} // namespace

// The base is built before _seat, so lesson() can already be read here.
LessonDetailsView::LessonDetailsView(Value param)
    : LessonDetailBase(ModName, std::move(param), {.teacherPage = "TeacherDetailsView"}),
      _seat(add<SeatBooking>(lesson().lessonId())) {}

// The bar.

void LessonDetailsView::fillBar(DetailBar &bar) {
    _bar = &bar;
    // Asked as if the lesson were not booked, so the share button does not depend on the student's
    // own booking.
    if (BookingRules::stateOf(lesson(), false, Clock::wallMs()) != BookingState::None)
        bar.addShare(kShareWidth, {this, &LessonDetailsView::share}, StyleConfig::C6);
    initAppointLessonButton();
    intervalLessonState();
}

void LessonDetailsView::initAppointLessonButton() {
    const bool isBooked = MyOrderedLessonData::isOrdered(lesson().lessonId());
    setAppointState(BookingRules::stateOf(lesson(), isBooked, Clock::wallMs()));
}

void LessonDetailsView::setAppointState(BookingState state) {
    _state = state;
    // A state without a key still gets a button, with an empty label, so the button of the former
    // state never stays.
    const auto key = BookingRules::labelKey(state, lesson());
    _bar->setMainButton(key.isEmpty() ? QString() : getString(key), {this, &LessonDetailsView::appointClick},
                        state == BookingState::STATE_NOCANCEL ? StyleConfig::C3 : StyleConfig::C1);
}

// Timers do not run on the wall clock: one that comes before the start has passed is set again.
void LessonDetailsView::intervalLessonState() {
    const double left = lesson().startTime() - Clock::wallMs();
    // No timer for a start that has passed, which includes a start of 0, nor for one an hour or
    // more away.
    if (left < 0 || left >= double(kRecheckWithin.count()))
        return;
    // The cast drops the fraction and the added millisecond makes up for it: 1500.7 left gives
    // 1501, just past the start.
    Timer::after(Duration(qint64(left) + 1), this, [this] {
        initAppointLessonButton();
        intervalLessonState();
    });
}

void LessonDetailsView::appointClick() {
    // The time is read at the tap, so a button set some time ago is still judged by the present
    // moment.
    switch (BookingRules::tapIn(_state, lesson(), loadError(), Clock::wallMs())) {
    case BookingTap::Nothing: return;
    case BookingTap::OpenReview: return openReview();
    case BookingTap::OfferCancel: return offerCancel();
    case BookingTap::EnterClass: ClassData::SetData({}); return enterClass();
    case BookingTap::Book: return book();
    case BookingTap::AskThenBook:
        return AlertManager::ask(getString("OrderViewJoinOpendLessonAlert"), AlertType::YesNo,
                                 {this, &LessonDetailsView::book});
    case BookingTap::PaperFailed: return addMessage("加载习题出错!");
    case BookingTap::Ended: return addMessage("课程已结束!");
    case BookingTap::TooLateToCancel: return addMessage(getString("ClassViewStartLabelTxt"));
    case BookingTap::PaidForGood: return addMessage(getString("OrderViewCancelPayLessonTxt"));
    case BookingTap::Full: return addMessage(getString("OrderViewJoinLessonFullAlert"));
    }
}

void LessonDetailsView::share() {
    DetailBar::share(lesson().name(), lesson().teacherAccount(), lesson().teacherSex());
}

void LessonDetailsView::openReview() {
    lesson().setHideNva();
    ViewManager::AddView("ReviewLesson", param());
}

// Booking.

void LessonDetailsView::book() {
    if (lesson().isFree())
        _seat->take({this, &LessonDetailsView::onFreeBookingDone});
    else
        payfor();
}

// Without a seat the button and the page stay as they are. With one, a lesson that has begun is
// entered at once; otherwise the button changes to the booked state.
void LessonDetailsView::onFreeBookingDone(SeatBooking::Outcome outcome) {
    if (outcome == SeatBooking::Outcome::NoSeat)
        return;
    if (lessonStart()) {
        lesson().update();
        enterClass();
    } else {
        if (outcome == SeatBooking::Outcome::Swapped)
            _seat->noteBooked();
        setAppointState(BookingRules::bookedState(lesson(), Clock::wallMs()));
        addMessage("预约成功!");
    }
    // After a swap this message comes in addition to the one above, and also when the class has
    // been entered.
    if (outcome == SeatBooking::Outcome::Swapped)
        addMessage(getString("OrderViewJoinLessonSuccessAlert"));
}

bool LessonDetailsView::lessonStart() const {
    // A start of 0 counts as not begun; without the first test it would lie in the past, and a
    // free booking would lead straight into the class.
    return lesson().startTime() != 0 && Clock::wallMs() > lesson().startTime();
}

// Paying: the seat is taken first, and given back when the payment is refused.

void LessonDetailsView::payfor() {
    PayView::open({.price = param()["price"],
                   .account = lesson().teacherAccount(),
                   .lessonId = lesson().lessonId(),
                   .examName = lesson().name(),
                   .beforeEvent = {this, &LessonDetailsView::payBeforeEvent},
                   .errorEvent = {this, &LessonDetailsView::payError}});
}

// Answers PayView once the seat request has ended: DO_PAYMENT with a seat, CANCEL_PAYMENT without
// one. The button shows the booking before the payment goes on, which is why payError() has to
// undo it.
void LessonDetailsView::payBeforeEvent() {
    _seat->take({this, [this](SeatBooking::Outcome outcome) {
                     const bool hasSeat = outcome != SeatBooking::Outcome::NoSeat;
                     if (outcome == SeatBooking::Outcome::Swapped)
                         _seat->noteBooked();
                     if (hasSeat)
                         setAppointState(BookingRules::bookedState(lesson(), Clock::wallMs()));
                     PayView::Dis.dispatch(hasSeat ? PayView::DO_PAYMENT : PayView::CANCEL_PAYMENT);
                 }});
}

// Skips onCancelled(), so a refused payment shows no message of a successful cancellation and
// leaves no cancel sign on the lesson.
void LessonDetailsView::payError() {
    _seat->cancel({this, &LessonDetailsView::onSeatReleased});
}

// Cancelling.

void LessonDetailsView::offerCancel() {
    const Callback<> cancel{this, [this] { _seat->cancel({this, &LessonDetailsView::onCancelled}); }};
    // The time left is worked out once, when the sheet opens, and does not count down.
    ActionSheet::open(*this, {.heading = "距离课程开始还剩:" + timeUntil(lesson().startTime()),
                              .rows = {{"取消预约", cancel}},
                              .cancelText = getString("global_close"),
                              .layout = {.slide = kCancelSheetHeight}});
}

void LessonDetailsView::onCancelled() {
    addMessage("取消成功!");
    // Set before onSeatReleased(), which may call update() and close the page.
    lesson().setCancelSign();
    onSeatReleased();
}

// The common end of a cancellation and a refused payment. Opened from the appointment list, the
// page closes, and calls update() itself because goBack() does not do so for that list. Otherwise
// it stays open with the button for a lesson not booked.
void LessonDetailsView::onSeatReleased() {
    ActionSheet::remove(*this);
    if (lesson().showType() != LessonRecord::SHOW_APPOINTLIST)
        return setAppointState(BookingState::STATE_NOMARL);
    lesson().update();
    close();
}
