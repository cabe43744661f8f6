/*
 * Keeps all loaded lessons in `_lessons` and gives the list a filtered copy, so searching and
 * filtering need no request. Lessons come from the cache or from a chain of two requests, and they
 * go back to the cache when the view is destroyed. A deletion changes nothing locally: it marks
 * the lessons as outdated and loads them again. Each path that changes what is shown ends in
 * `showLessons`.
 */
#include "review/MyReviewList.h"

#include "classroom/OwnLessonList.h"
#include "core/base/AccountData.h"
#include "core/base/ApiConfig.h"
#include "core/base/AppConfig.h"
#include "core/base/LanguageManager.h"
#include "core/base/qorin.h"
#include "core/shell/NavManager.h"
#include "review/FastReviewLessonList.h"
#include "review/MyReviewData.h"
#include "widgets/BaseScreenArea.h"
#include "widgets/BaseSearchBox.h"
#include "widgets/ListEditMode.h"
#include "widgets/RecycledList.h"
#include "widgets/TopBar.h"

using BookedLessons::Kind;

namespace {

constexpr qreal kListTop = TopBar::kHeight + BaseSearchBox::kHeight;
constexpr qreal kFilterTop = TopBar::kHeight + 1; // under the bar's line
constexpr auto kLoadTime = 5s;
constexpr auto kDeleteTime = 10s;

QStringList idsOf(const Value::Items &lessons) {
    QStringList ids;
    for (const auto &lesson : lessons)
        ids << QString::number(LessonRecord(lesson).lessonId());
    return ids;
}

} // namespace

// The account is noted now, because another one, or none, may be logged in by the time `destory`
// hands the lessons to the cache.
MyReviewList::MyReviewList(Value param)
    : View(ModName, std::move(param)), _accountId(AccountData::accountID()), _lessons(MyReviewData::dataList()) {}

void MyReviewList::init() {
    View::init();
    drawBackground();
    // The list comes before the bars: the edit mode made in `addBars` is given `_list`.
    addList();
    addBars();
    complate();
}

void MyReviewList::addList() {
    _list = addAt<RecycledList>({0, kListTop}, ListOptions{.size = {qorin::AppWidth, qorin::AppHeight - kListTop},
                                                           .makeRow = make<FastReviewLessonList>,
                                                           .refresh = RefreshOptions{.startsAtRelease = true},
                                                           .refreshClosesDelArea = false,
                                                           .scrollEndsTaps = ScrollEndsTaps::Always});
    _list->on(RecycledList::LIST_CLICK, this, &MyReviewList::openDetail);
    _list->on(RecycledList::REFRESH, this, [this] { load(Load::Refresh); });
    // A swiped row deletes through the same path as the edit mode, as a list of one.
    _list->on(RecycledList::DEL_CLICK, this, [this](const Value &lesson) { deleteLessons({lesson}); });

    _search = addAt<BaseSearchBox>({0, TopBar::kHeight});
    _search->on(BaseSearchBox::TXT_CHANGE, this, [this] { showLessons(); });

    _filter = addAt<BaseScreenArea>({0, kFilterTop});
    _filter->setVisible(false);
    _filter->on(BaseScreenArea::CLOSE, this, &MyReviewList::closeFilter);
}

void MyReviewList::addBars() {
    const auto title = LanguageManager::getString("MydemandTxt");
    _bar = add<TopBar>(title, TopBarOptions{.onBack = {this, &MyReviewList::goBack}});
    _editButton = _bar->addIcon("edit", "/res/global/bt_Select.png", {this, &MyReviewList::beginEditing});
    _filterButton = _bar->addIcon("filter", "/res/global/ic_zb_screen.png", {this, &MyReviewList::toggleFilter});
    _bar->setShown(_editButton, false);
    _bar->setShown(_filterButton, false);

    add<ListEditMode>(_list, EditOptions{.title = title,
                                         .nothingChosen = "没有选择需要删除的课程！",
                                         .onDelete = {this, &MyReviewList::deleteLessons},
                                         .barStyle = {.corner = 0},
                                         .canUntickAll = false});
}

void MyReviewList::entered() {
    // An empty cache and an account without lessons look the same here, so the latter asks the
    // service on every visit.
    if (_lessons.empty())
        load(Load::First);
    else
        showLessons();
}

void MyReviewList::destory() {
    // While a deletion awaits its reload, `_lessons` may still contain what was deleted. Keeping
    // an empty list instead makes the next visit load afresh.
    MyReviewData::keep(_accountId, _holdsDeleted ? Value::Items() : _lessons);
    View::destory();
}

// Loading.

// The service is asked for the booked lessons first, and then for the past ones.
void MyReviewList::load(Load how, Kind kind) {
    const auto onReply = [this, how, kind](const Value &reply) {
        // Once another view lies on top, the chain stops here and `_lessons` stays as it was.
        if (!isOnTop())
            return;
        // Nothing of the booked reply is used; its arrival only starts the second request.
        if (kind == Kind::Booked)
            load(how, Kind::Past);
        else
            takeLessons(BookedLessons::fromReply(reply).value_or(Value::Items()));
    };
    // The search text goes to the service with the booked request only. The past lessons arrive
    // whole and are searched in `showLessons`.
    auto request = BookedLessons::request({.kind = kind, .teacher = kind == Kind::Booked ? _search->nowText() : ""});
    request.needLock = how == Load::First;
    request.waitTime = kLoadTime;
    request.onReply = {this, onReply};
    // A first load has nothing to show yet, so its error callback repeats the request that failed:
    // if the past lessons fail, the booked ones are not asked for again. A refresh leaves the old
    // rows in place and tells the list that it failed.
    if (how == Load::First)
        request.errorCallback = {this, [this, kind] { load(Load::First, kind); }};
    else
        request.funReplaceAlert = {_list.get(), &RecycledList::refreshFailed};
    HttpManager::DoRequest(request);
}

void MyReviewList::takeLessons(const Value::Items &lessons) {
    _lessons = lessons;
    // Cleared only here, when a reply has replaced the lessons; a failed reload leaves it set.
    _holdsDeleted = false;
    showLessons();
}

// The subject is not remembered. Only `closeFilter` passes one, so a change of the search text or
// a reload shows all subjects again.
void MyReviewList::showLessons(std::optional<int> subjectId) {
    // A copy is thinned out, because `_lessons` must stay complete for the next search and for the
    // cache.
    auto shown = _lessons;
    std::erase_if(shown, [&](const Value &record) {
        const LessonRecord lesson(record);
        return !OwnLessonList::matches(lesson, _search->nowText()) || (subjectId && lesson.subjectId() != subjectId);
    });
    // Editing needs rows to choose from, while the filter stays within reach even if it has just
    // hidden every row; otherwise there would be no way to undo it.
    _bar->setShown(_editButton, !shown.empty());
    _bar->setShown(_filterButton, !_lessons.empty());
    _list->closeDelArea();
    _list->setEmpty(OwnLessonList::emptyPanel(!_lessons.empty(), "MyDemandeViewAddLessonBtnTxt"));
    _list->setRecords(std::move(shown));
}

// The filter.

void MyReviewList::toggleFilter() {
    _list->closeDelArea();
    if (_filter->isVisible())
        closeFilter();
    else
        _filter->setVisible(true);
}

void MyReviewList::closeFilter() {
    _filter->setVisible(false);
    showLessons(_filter->subjectId());
}

// Deleting.

void MyReviewList::beginEditing() {
    // Hidden directly and not through `closeFilter`, so the rows on show stay as they are.
    _filter->setVisible(false);
    _list->setEditing(true);
}

void MyReviewList::deleteLessons(const Value::Items &lessons) {
    HttpManager::DoRequest(
        {.url = AppConfig::DEL_REVIEW_LESSON,
         .param = Value::record({{"studentId", AccountData::accountID()}, {"lessonIds", idsOf(lessons).join(',')}}),
         .msgNo = ApiConfig::DEL_REVIEW_LESSON_MESSAGE,
         .waitTime = kDeleteTime,
         .onReply = {this, &MyReviewList::onDeleteBack},
         .errorCallback = {this, [this, lessons] { deleteLessons(lessons); }}});
}

// Whatever the reply says, the reload shows what the service still holds: nothing is taken off the list before it.
void MyReviewList::onDeleteBack(const Value &) {
    // Set before the reload starts, so that leaving the view in between does not cache the old
    // lessons.
    _holdsDeleted = true;
    _list->setEditing(false);
    load(Load::Refresh);
}

// Leaving.

void MyReviewList::openDetail(const Value &record) {
    // A second tap on a row must not push a second detail once the first covers this view.
    if (!isOnTop())
        return;
    const LessonRecord lesson(record);
    lesson.prepareDetail({.showType = LessonRecord::SHOW_REVIEW, .hideNva = true});
    // Marked before the redraw, which would otherwise still show the title in the unread colour.
    lesson.setRead();
    _list->redraw();
    NavManager::pushOverBar("LessonDetailsView", record);
}

void MyReviewList::goBack() {
    _list->closeDelArea();
    closeToBar();
}
