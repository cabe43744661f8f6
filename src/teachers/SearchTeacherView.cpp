/*
 * Shows teachers in a list that is narrowed on the device. Entering builds the strip and the list,
 * then shows the teachers held by OrderTeacherListData or, when it holds none, requests them; the
 * reply is stored there before the rows are rebuilt. Stage taps, typed text and the filter
 * screen's result all end in readyTeacherData, which filters the whole stored list afresh rather
 * than the rows on show. The subclasses supply who is asking, which page a tap opens, and whether
 * the scroll position is kept.
 */
#include "teachers/SearchTeacherView.h"

#include "core/base/AccountData.h"
#include "core/base/LanguageManager.h"
#include "core/shell/ListRefresh.h"
#include "core/shell/NavManager.h"
#include "platform/device/Device.h"
#include "teachers/OrderTeacherListData.h"
#include "teachers/ScreenTeacherView.h"
#include "teachers/TeacherDetailsView.h"
#include "teachers/TeacherRequests.h"
#include "teachers/TeacherRows.h"
#include "teachers/TeacherRules.h"
#include "widgets/SearchBar.h"
#include "widgets/TopBar.h"

using LanguageManager::getString;

namespace {

constexpr QSizeF kTabsSize(qorin::AppWidth, 100);
constexpr qreal kListY = TopBar::kHeight + kTabsSize.height() + 1; // below the strip's line
// The height left between the strip and the navigation menu, so that the menu does not cover the
// last row.
constexpr QSizeF kListSize(qorin::AppWidth, qorin::AppHeight - kListY - NavMenu::kHeight);
constexpr qreal kEmptyPictureY = 446;

constexpr auto kNoneFoundKey = "OrderLessonInfoViewNullTeacherTxt1";
constexpr auto kNoneFitsKey = "OrderLessonInfoViewNullTeacherTxt";

} // namespace

void SearchTeacherViewBase::init() {
    View::init();
    drawBackground();
    const auto bar = add<TopBar>(getString("OrderViewNavAllTeacherTxt"));
    bar->addText(getString("OrderViewScreenBtnTxt"),
                 {this, [] { NavManager::pushOverBar(ScreenTeacherView::ModName); }}, TopBar::Side::Left);
    bar->addIcon("search", "/res/global/bt_search_n.png", {this, &SearchTeacherViewBase::openSearch});
    // Subscribed before entered() has built the list, which is why onScreenResult checks _list
    // first.
    ScreenTeacherView::Dis.on(ScreenTeacherView::SCREEN_RESULT, this, &SearchTeacherViewBase::onScreenResult);
    complate();
}

// The strip and the list are built once the tab has come in, so that it comes in under its top bar alone.
void SearchTeacherViewBase::entered() {
    buildStageTabs();
    buildList();
    Device::setKeepAwake(false);
    // The search text is static and outlives a view, so it is emptied before the first fill; a
    // leftover would narrow the new list.
    SearchBar::searchTxt.clear();
    if (OrderTeacherListData::getData())
        readyTeacherData();
    else
        load();
}

void SearchTeacherViewBase::buildStageTabs() {
    _stageTabs = addAt<BaseBtnGroup>({0, TopBar::kHeight}, kTabsSize, true, BaseBtnGroup::LinePlace::Below);
    // "全部" takes cell 0 and pushes the stages up by one; readyTeacherData takes that one off
    // again.
    _stageTabs->setBtn(QStringList{"全部"} + AppConfig::PHASE_NAME_ARR);
    _stageTabs->setChoseByIndex(0);
    // A stage tap passes no subjects, so an earlier subject choice is dropped while the search
    // text still counts.
    _stageTabs->on(BaseBtnGroup::BTN_CLICK, this, [this] {
        setEmptyText(kNoneFitsKey);
        readyTeacherData();
    });
    const auto ignoreWhileListMoves = [this](Event &tap) {
        if (_list->isMoving())
            tap.stopPropagation();
    };
    // The capture phase comes before the strip's own cells get the tap, so stopping it here keeps
    // the stage as it is while the list moves.
    _stageTabs->on(PointerEvent::Click, this, ignoreWhileListMoves, {.capture = true});
}

void SearchTeacherViewBase::buildList() {
    _list = addAt<RecycledList>({0, kListY}, ListOptions{.size = kListSize,
                                                         .makeRow = make<FastTeacherList>,
                                                         .gap = kTeacherRowGap,
                                                         .refresh = RefreshOptions{.iconLift = 1},
                                                         .scrollEndsTaps = ScrollEndsTaps::Always});
    setEmptyText(kNoneFoundKey);
    _list->on(RecycledList::LIST_CLICK, this, &SearchTeacherViewBase::openTeacher);
    _list->on(RecycledList::REFRESH, this, &SearchTeacherViewBase::refresh);
    // Reported only when a scroll effect has ended. The base class ignores the position, so the
    // guest's tab keeps none.
    _list->scroll().on(Scroll::EFFECT_END, this, [this] { rememberPosition(_list->position()); });
}

// Loading.

// Its reply fills the cache even when the student has left the tab by then.
HttpManager::Request SearchTeacherViewBase::listRequest() {
    auto request = TeacherRequests::allTeachers(asker());
    // Kept apart from the storing: this callback is bound to the view, while the reply handler
    // below runs under an owner that outlives it.
    const Callback<bool> then(this, &SearchTeacherViewBase::onListBack);
    request.onReply = {Owner::forever(), [then](const Value &reply) {
                           const auto teachers = reply["jsonData"]["list"];
                           if (teachers.isList())
                               OrderTeacherListData::setData(teachers.items());
                           then(teachers.isList());
                       }};
    return request;
}

void SearchTeacherViewBase::load() {
    auto request = listRequest();
    // A retry goes through load again, so that it builds a fresh request with the current asker().
    request.errorCallback = {this, &SearchTeacherViewBase::load};
    HttpManager::DoRequest(request);
}

void SearchTeacherViewBase::refresh() {
    ListRefresh::send(listRequest(), *_list);
}

// A reply without a list leaves the cache and the rows as they are.
void SearchTeacherViewBase::onListBack(bool hasList) {
    if (hasList)
        return readyTeacherData();
    // Replies to load end here as well as those to a pull, so this also runs after a first load
    // that brought no list.
    _list->refreshFailed();
}

// Narrowing down.

void SearchTeacherViewBase::readyTeacherData(const QList<int> &subjectIds) {
    const auto &teachers = OrderTeacherListData::getData();
    // Nothing is stored while the first request is out, so taps and typing change no rows. The
    // reply calls this again and reads the strip and the search text as they are by then.
    if (!teachers)
        return;
    TeacherRules::Filter filter{.name = SearchBar::searchTxt, .subjectIds = subjectIds};
    // Cell 2 gives phaseId 1; cell 0 leaves phaseId unset, so that no stage is asked for.
    if (const int cell = _stageTabs->dealBoxIndex(); cell > 0)
        filter.phaseId = cell - 1;
    _list->setRecords(TeacherRules::filter(*teachers, filter));
}

void SearchTeacherViewBase::setEmptyText(const QString &key) {
    _list->setEmpty({.text = getString(key), .top = kEmptyPictureY});
}

void SearchTeacherViewBase::openSearch() {
    if (!_list)
        return; // the list comes once the tab is in
    const auto bar = SearchBar::open(this, getString("searchBarSearchTeacherDefaultTxt"));
    bar->on(SearchBar::TXT_CHANGE, this, [this] {
        setEmptyText(kNoneFoundKey);
        readyTeacherData();
    });
    // Clears the text without rebuilding the rows here; the next rebuild no longer narrows by
    // name.
    bar->on(SearchBar::CLOSE, this, [] { SearchBar::searchTxt.clear(); });
}

void SearchTeacherViewBase::onScreenResult(const Value &result) {
    if (!_list)
        return;
    // Stays empty when no subject was chosen, which equals calling readyTeacherData without
    // subjects.
    QList<int> subjectIds;
    for (const auto &id : result["subjectIds"].items())
        subjectIds.append(id.toInt());
    setEmptyText(kNoneFitsKey);
    // The saved position belonged to the former rows, so it starts again from the top.
    OrderTeacherListData::setPos(0);
    readyTeacherData(subjectIds);
}

void SearchTeacherViewBase::openTeacher(const Value &teacher) {
    // The record itself becomes the page's parameter; with hideNav false, the page's back button
    // brings the navigation menu back.
    teacher.set("hideNav", false);
    NavManager::pushOverBar(teacherPageName(), teacher);
    TeacherRecord(teacher).setRead();
    // Comes after setRead, so that the rows are drawn with the new read mark.
    _list->redraw();
}

// The student's tab.

void SearchTeacherView::revealed() {
    NavManager::ShowNav();
}

Value SearchTeacherView::asker() const {
    return Value::record({{"accountID", AccountData::accountID()}, {"studentID", AccountData::studentID()}});
}

QString SearchTeacherView::teacherPageName() const {
    return TeacherDetailsView::ModName;
}

void SearchTeacherView::rememberPosition(qreal position) {
    OrderTeacherListData::setPos(position);
}

// The guest's tab.

Value NoLoginSearchTeacherView::asker() const {
    // A guest's request carries -1 as its account and has no studentID field.
    return Value::record({{"accountID", -1}});
}

QString NoLoginSearchTeacherView::teacherPageName() const {
    return NoLoginTeacherDetailsView::ModName;
}
