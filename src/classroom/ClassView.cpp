/*
 * Shows the student's next lesson above a list of the booked ones, and leads into the class or to
 * a lesson's detail. Entering the tab fetches the bookings, whose reply asks for the class status,
 * and the status decides between the invitation and the panel with the list. Later status
 * requests, from the panel or from the app's return to the front, reuse the bookings in
 * `_appointList`. Each status builds a new panel, while the list stays and only gets new rows.
 */
#include "classroom/ClassView.h"

#include "classroom/BookedLessons.h"
#include "classroom/ClassCenterView.h"
#include "classroom/LessonAppointItem.h"
#include "classroom/NextLessonPanel.h"
#include "core/base/Comm.h"
#include "core/session/MyOrderedLessonData.h"
#include "core/session/TimeManager.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "exams/LiveClass.h"
#include "platform/display/Stage.h"
#include "widgets/RecycledList.h"

namespace {

constexpr auto kReplyWait = 10s;
constexpr QRectF kListArea{0, NextLessonPanel::kHeight, qorin::AppWidth,
                           qorin::AppHeight - NextLessonPanel::kHeight - NavMenu::kHeight};

} // namespace

void ClassView::init() {
    ClassTab::init();
    LiveClass::leave();
    _list = addAt<RecycledList>(kListArea.topLeft(), ListOptions{.size = kListArea.size(),
                                                                 .makeRow = make<LessonAppointItem>,
                                                                 .heightOf = LessonAppointItem::heightOf,
                                                                 .overWindow = 10,
                                                                 .roomBelowRows = 10,
                                                                 .refresh = std::nullopt,
                                                                 .backTopAfter = std::nullopt,
                                                                 .fastRun = false});
    _list->on(RecycledList::LIST_CLICK, this, &ClassView::openLesson);
    // The list stays hidden until a status names a lesson.
    _list->setVisible(false);
}

void ClassView::entered() {
    ClassTab::entered();
    // Coming back to the app renews the status alone; the bookings remain those fetched on entry.
    stage().on(Stage::Activate, this, &ClassView::getClassData);
    queryPointData();
}

void ClassView::revealed() {
    // Another screen may have coloured the strip while it covered the tab, so the tab's own colour
    // is applied again.
    colorStrip();
}

// What the service says.

void ClassView::queryPointData() {
    auto request = BookedLessons::request();
    request.waitTime = kReplyWait;
    request.onReply = {this, &ClassView::onBookedLessons};
    // The error callback is this same method, so a retry builds its request anew.
    request.errorCallback = {this, &ClassView::queryPointData};
    HttpManager::DoRequest(request);
}

void ClassView::onBookedLessons(const Value &reply) {
    const auto lessons = BookedLessons::fromReply(reply);
    if (!lessons)
        return; // the tab shows its title alone, until the app comes to the front again
    _appointList = *lessons;
    getClassData();
}

void ClassView::getClassData() {
    // The replies have an owner of their own, so that cancelling them leaves the view's other
    // callbacks, such as the list's clicks, in force.
    LiveClass::requestStatus({&_statusRequests, [this](const auto &record) { onClassStatus(record); }}, kReplyWait);
}

void ClassView::onClassStatus(const std::optional<ClassRecord> &record) {
    _statusRequests.cancelCallbacks(); // of overlapping requests the first reply counts
    TimeManager::Start();
    if (!record)
        return showNoLesson();
    showLesson(*record);
    // In the last second before the start the status is asked for again at once, and this repeats
    // until a reply falls outside that second. Automatic entry is considered only then, and only
    // when the tab was opened with `autoInter`.
    if (NextLessonPanel::isLastSecond(*record))
        getClassData();
    else if (record->secondsToStart() <= 0 && param()["autoInter"])
        enterClass();
}

// What the tab shows.

void ClassView::setPanel(Ref<Node> panel) {
    // The former panel is emptied and removed first, or each new status would stack another panel
    // on the old ones.
    if (_panel) {
        Comm::removeAllChild(*_panel);
        _panel->removeFromParent();
    }
    _panel = addChild(std::move(panel));
}

void ClassView::showNoLesson() {
    setPanel(invitation("ClassViewNoLessonTxt", "ClassViewAddLessonBtnTxt",
                        {this, [] { NavManager::menu().tap(Tab::Lessons); }}));
    _list->setVisible(false);
    _topStatus = false; // the strip keeps its colour; only the way back onto the tab no longer restores it
}

void ClassView::showLesson(const ClassRecord &record) {
    setPanel(make<NextLessonPanel>(record));
    // The handlers belong to the panel, which is new with each status, so they have to be
    // registered every time.
    _panel->on(NextLessonPanel::ENTER, this, &ClassView::enterClass);
    _panel->on(NextLessonPanel::OUTDATED, this, &ClassView::getClassData);
    if (NextLessonPanel::isLastSecond(record)) // the panel stays empty, and the list as it was, until the next status
        return;

    // Whether the first lesson runs is taken from the status just received, not from the bookings,
    // which may be older.
    const auto days = ClassSchedule::byDay(_appointList, MyOrderedLessonData::getOrderedLessonIds(),
                                           record.secondsToStart() <= 0, Clock::wallMs());
    Value::Items rows;
    for (const auto &entry : days)
        rows.push_back(LessonAppointItem::recordOf(entry));
    // The current position is passed along, so a status that arrives while the student scrolls
    // does not send the list back to its top.
    _list->setRecords(std::move(rows), _list->position());
    _list->setVisible(true);
    // The strip takes the panel's colour only on iOS, and not when the tab was opened with
    // `autoInter`.
    _topStatus = Comm::isIos() && !param()["autoInter"];
    colorStrip();
}

void ClassView::colorStrip() {
    // A status can arrive while another screen lies on top, and the strip is then left to that
    // screen. `_topStatus` keeps the choice until `revealed` applies it.
    if (isOnTop())
        StripRules::apply({{_topStatus ? StripRules::kLessonPanelColor : StyleConfig::C6, StripChange::AtOnce}});
}

// Where it leads.

void ClassView::enterClass() {
    ViewManager::SwapView(ClassCenterView::ModName);
}

void ClassView::openLesson(const Value &row) {
    // A day heading's entry has no lesson to dereference, so this handler relies on clicks coming
    // from lesson rows only.
    const auto lesson = *LessonAppointItem::entryOf(row).lesson;
    // The detail is prepared before its screen opens, and gets `cancelLessonUpdate` as the way to
    // have this tab rebuilt with fresh bookings.
    lesson.prepareDetail(
        {.showType = LessonRecord::SHOW_APPOINTLIST, .update = {this, &ClassView::cancelLessonUpdate}});
    NavManager::pushOverBar("LessonDetailsView", lesson.value());
}

// The tab starts again, as a new screen under the detail that is closing.
void ClassView::cancelLessonUpdate() {
    ViewManager::removeView(this, ViewManager::Exit::AtOnce);
    ViewManager::SwapView(ModName);
}
