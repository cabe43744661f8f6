/*
 * Keeps the whole timetable in `_timetable`, filled from the kept copy or from a reply of the
 * service. What the list shows is a selection from it, made by `showLiveData`; stage tabs, filter
 * and search make a new selection without asking the service. The records are shared with the list
 * and the lesson detail, so a mark set on one shows everywhere after a redraw.
 */
#include "lessons/LivePage.h"

#include "core/base/AccountData.h"
#include "core/base/LanguageManager.h"
#include "core/shell/ListRefresh.h"
#include "lessons/FastLessonList.h"
#include "lessons/OrderLessonListData.h"
#include "widgets/GradeChoices.h"
#include "widgets/PopMessageManager.h"

namespace {

constexpr QSizeF kTabsSize(qorin::AppWidth, 100);
constexpr qreal kEmptyTop = 460; // two units above the rows
constexpr RefreshOptions kRefresh{.threshold = 250, .stripRoom = 180, .locksInput = false};

constexpr auto kNoSearchMatch = "没有符合搜索条件的课程哦!";
constexpr auto kNoFilterMatch = "没有符合筛选条件的课程哦!";

constexpr int kGuestAccountId = -1;

QStringList stageLabels() {
    QStringList labels;
    for (const auto &stage : GradeChoices::stages())
        labels << stage.label;
    return labels;
}

// A guest is sent with the account id -1 and without a student id.
Value timetableBody(bool asGuest) {
    auto body = Value::record({{"limit", 99999},
                               {"role", 1},
                               {"searchType", 2},
                               {"gradeID", -1},
                               {"subjectID", -2},
                               {"knowledgeID", -1},
                               {"startID", 0},
                               {"accountID", asGuest ? kGuestAccountId : AccountData::accountID()}});
    if (!asGuest)
        body.set("studentID", AccountData::studentID());
    return body;
}

} // namespace

LivePage::LivePage(const LivePageOptions &options)
    : _options(options), _list(add<RecycledList>(ListOptions{
                             .size = kSize,
                             .makeRow = make<FastLessonList>,
                             .background = StyleConfig::C0,
                             .emptyOverWindow = 5,
                             .emptyTop = kEmptyTop,
                             .refresh = kRefresh,
                             .emptyAtRefresh = EmptyAtRefresh::Goes,
                             .scrollEndsTaps = ScrollEndsTaps::Always,
                         })),
      _header(make<Node>()), _stageTabs(_header->addAt<BaseBtnGroup>({0, bannerSize().height()}, kTabsSize, true)) {
    _stageTabs->setBtn(stageLabels());
    _stageTabs->on(BaseBtnGroup::BTN_CLICK, this, &LivePage::onStageTab);
    _list->setHeader(_header, rowsTop());
    _list->setEmpty({.text = kNoSearchMatch});
    _list->on(RecycledList::LIST_CLICK, this, &LivePage::onRowTap);
    _list->on(RecycledList::REFRESH, this, &LivePage::reQueryLiveLesson);
}

void LivePage::showCached() {
    // The kept copy is passed over if this page must start afresh, and also if it already has
    // lessons, which would lose the student's present selection.
    const auto &cached = OrderLessonListData::getData();
    if (!cached || _options.startsAfresh || !_timetable.empty())
        return;
    _timetable = *cached;
    // Bookings may have changed since the copy was kept, so the marks are set anew before the rows
    // are shown.
    Timetable::markBooked(_timetable);
    // A cached timetable is shown as after a tap on the stage tabs, with the filter's message.
    onStageTab();
}

void LivePage::load() {
    // The exchange reads the flag and clears it, so it forces one query at most. Later visits ask
    // only if nothing is kept, which is also the case after an empty reply.
    if (std::exchange(_options.startsAfresh, false) || !OrderLessonListData::getData())
        queryLiveLesson();
}

// The service.

HttpManager::Request LivePage::timetableRequest() {
    return {.url = AppConfig::PDU_ADDRESS,
            .param = timetableBody(_options.asGuest),
            .msgNo = ApiConfig::LESSON_API_ALL_LESSON_MESSAGE,
            .pduId = AppConfig::GET_LESSON_ONLINE_LESSON_PDU,
            .waitTime = 5s,
            .onReply = {this, &LivePage::onGetLessonList}};
}

void LivePage::queryLiveLesson() {
    auto request = timetableRequest();
    // A failed request is started again by the same method. The shared request leaves this
    // callback out, because a pull to refresh goes through `ListRefresh` instead.
    request.errorCallback = {this, &LivePage::queryLiveLesson};
    HttpManager::DoRequest(request);
}

void LivePage::reQueryLiveLesson() {
    // A refresh drops the grade and subject of the filter but does not touch the chosen stage tab.
    _grade = _subject = 0;
    ListRefresh::send(timetableRequest(), *_list);
}

void LivePage::onGetLessonList(const Value &reply) {
    // A refusal empties the list on screen, yet `_timetable` and the kept copy stay, so the next
    // tap on a stage tab brings the earlier lessons back.
    if (reply["retCode"] != HttpManager::SUCCESS_CODE) {
        const auto message = reply["message"].toText();
        if (!message.isEmpty())
            PopMessageManager::addMessage(message);
        return _list->setRecords({});
    }
    _timetable = Timetable::sorted(reply["jsonData"]["list"]);
    Timetable::markBooked(_timetable);
    // Drawn at the present scroll position, so a refresh does not throw the student back to the
    // top. No search text is passed, which ends an earlier search.
    showLiveData(_list->position());
    // Kept, the lessons before would come back at the next visit although the service no longer lists them.
    if (_timetable.empty())
        return OrderLessonListData::setData(std::nullopt);
    OrderLessonListData::setData(_timetable);
    dispatch(LOADED);
}

// The student.

void LivePage::onStageTab() {
    // Grade and subject were chosen together with another stage and could leave the new one
    // without rows.
    _grade = _subject = 0;
    _list->setEmpty({.text = kNoFilterMatch});
    showLiveData(_list->position());
}

void LivePage::applyFilter(const Value &result) {
    // Comes before the rows are selected, because `showLiveData` asks for the current stage when
    // it builds its filter.
    _stageTabs->setChoseByIndex(result["bigGrade"].toInt());
    _grade = result["grade"].toInt();
    _subject = result["subject"].toInt();
    OrderLessonListData::setPos(0);
    _list->setEmpty({.text = kNoFilterMatch});
    showLiveData(0);
}

// The text is not stored: it narrows this one selection, on top of stage, grade and subject, and
// the next call without a text shows the other lessons again.
void LivePage::search(const QString &text) {
    OrderLessonListData::setPos(0);
    _list->setEmpty({.text = kNoSearchMatch});
    showLiveData(_list->position(), text);
}

void LivePage::onRowTap(const Value &record) {
    const LessonRecord lesson(record);
    // The list can be older than the lesson's end. An ended lesson is not opened; the timetable is
    // fetched again so that the row can go.
    if (lesson.hasEnded()) {
        PopMessageManager::addMessage("课程已结束!");
        return queryLiveLesson();
    }
    // Both notes are written before the event goes out, since the detail opened by it works on
    // this same record and later calls the `update` stored here.
    lesson.setRead();
    lesson.prepareDetail({.update = {this, &LivePage::setLiveItemState}});
    _list->redraw();
    dispatch(OPEN_LESSON, record);
}

// Runs when the detail reports a booking or the tab is revealed. The rows and their order stay as
// they are; new marks on the shared records and a redraw are enough.
void LivePage::setLiveItemState() {
    OrderLessonListData::setPos(_list->position());
    Timetable::markBooked(_timetable);
    _list->redraw();
}

void LivePage::showLiveData(qreal position, const QString &search) {
    const Timetable::Filter filter{.stage = stage(), .grade = _grade, .subject = _subject, .search = search};
    auto shown = Timetable::filtered(_timetable, filter);
    for (qreal y = rowsTop(); const auto &record : shown) {
        // The temporary writes through to the shared record. The places are worked out anew for
        // each selection, since a lesson moves up when those above it drop out: with rows from 500
        // and 200 high, the third stands at 900.
        LessonRecord(record).setY(y);
        y += FastLessonList::kHeight;
    }
    // The list takes over the selection here, so the loop above has to be finished with it.
    _list->setRecords(std::move(shown), position);
}
