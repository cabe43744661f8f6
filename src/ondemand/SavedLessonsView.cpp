/*
 * Runs a searchable, paged list of saved lessons, with opening and deleting. Entering the screen,
 * changing the search text and deleting the last row all go through `startOver`, which sets the
 * tip and asks for the first page. Replies come back from `PagedListView` through `recordsOf` and
 * then reach `showPage` or, when refused, `onRefused`. Deleting waits for the service:
 * `deleteItems` sends the ids, and `drop` takes the rows away once the reply is no refusal.
 */
#include "ondemand/SavedLessonsView.h"

#include "core/base/ClientDataManager.h"
#include "core/base/LanguageManager.h"
#include "core/shell/NavManager.h"
#include "ondemand/DemandHistoryListItem.h"
#include "widgets/ListEditMode.h"
#include "widgets/PopMessageManager.h"

using LanguageManager::getString;

namespace {

// The list's first unit lies under the search strip.
constexpr qreal kListTop = TopBar::kHeight + BaseSearchBox::kHeight - 1;
constexpr RefreshOptions kRefresh{.iconLift = -1}; // the indicator's bottom stays where the search strip ends
constexpr qreal kDeleteBarHeight = 139;
constexpr qreal kDeleteBarTolerance = 20;
constexpr auto kTryAgain = "网络不好,请重试!";

// These operations need not send a `retCode` when all is well.
bool isRefusal(const Value &reply) {
    // A reply without `retCode` therefore counts as success; one that carries a different code is
    // refused.
    return reply.has("retCode") && reply["retCode"] != HttpManager::SUCCESS_CODE;
}

// Lessons 12 and 34 give "12,34".
QString idsOf(const Value::Items &records) {
    QStringList ids;
    for (const auto &record : records)
        ids << QString::number(SavedLesson(record).lessonId());
    return ids.join(',');
}

} // namespace

void SavedLessonsView::init() {
    View::init();
    drawBackground();
    // A tap is lost only once the row has taken the finger's way as a swipe or as scrolling.
    addList(kListTop, {.makeRow = make<DemandHistoryListItem>,
                       .backgroundWhileEditing = true,
                       .emptyOverWindow = 2,
                       .refresh = kRefresh,
                       .backTopPlace = BackTopPlace::Window,
                       .fastRun = false,
                       .scrollEndsTaps = ScrollEndsTaps::Never,
                       .armsNextPage = true});
    // Comes after `addList`, because the search box's focus handler and the edit mode are both
    // tied to the list.
    buildBars();
    list()->on(RecycledList::LIST_CLICK, this, &SavedLessonsView::itemClick);
    list()->on(RecycledList::DEL_CLICK, this, [this](const Value &record) { deleteItems({record}); });
    list()->on(RecycledList::SELECT_CHANGE, this, &SavedLessonsView::followList);
    // Called once by hand to set the starting state: with no rows yet, the edit button is hidden.
    followList();
    complate();
}

void SavedLessonsView::buildBars() {
    _search =
        addAt<BaseSearchBox>({0, TopBar::kHeight}, SearchBoxOptions{.textColor = StyleConfig::C4, .modal = false});
    // A changed text sets the tip for a search without hits, in place of the one for a list empty
    // from the start.
    _search->on(BaseSearchBox::TXT_CHANGE, this, [this] { startOver("MyPointLessonViewNullLessonTxt1"); });
    _search->on(InputField::FocusIn, list().get(), &RecycledList::closeDelArea);

    _bar =
        add<TopBar>(getString(_options.titleKey), TopBarOptions{.onBack = {this, &SavedLessonsView::onBackBtnClick}});
    _editButton = _bar->addIcon("edit", "/res/global/bt_Select.png", {this, [this] { list()->setEditing(true); }});
    add<ListEditMode>(list(), EditOptions{.nothingChosen = getString("noselectItem"),
                                          .onDelete = {this, &SavedLessonsView::deleteItems},
                                          .barHeight = kDeleteBarHeight,
                                          .barTolerance = kDeleteBarTolerance,
                                          .cancelKey = "AlertBox_cancel",
                                          .selectAllKey = "selecctAll",
                                          .untickAllKey = "uselecctAll"});
}

void SavedLessonsView::followList() {
    _bar->setShown(_editButton, list()->count() > 0);
    // While rows are being ticked the search box takes no touch, since a new text would restart
    // the list and end the edit mode.
    _search->setTouchable(!list()->isEditing());
}

// Loading.

void SavedLessonsView::startOver(const QString &tipKey) {
    // Editing ends before the rows are dropped, and the new tip is in place before the first page
    // is asked for, so an empty reply shows the right text.
    list()->setEditing(false);
    list()->setEmpty({.text = getString(tipKey)});
    restart();
}

std::optional<Value::Items> SavedLessonsView::recordsOf(const Value &reply) const {
    // No value means refused, while an empty list is a valid answer. The difference matters
    // because `showPage` may clear the marks file and `onRefused` does not.
    return isRefusal(reply) ? std::nullopt : std::optional(lessonsOf(reply));
}

void SavedLessonsView::showPage(Fetch fetch, const Value::Items &records) {
    // Runs before the base class adds or replaces rows, so it reaches the lessons shown so far and
    // leaves the new ones alone. An empty page keeps the grey.
    if (!records.empty()) {
        for (const auto &record : list()->records())
            SavedLesson(record).setRead(false); // the grey lasts only until more lessons come
    }
    PagedListView::showPage(fetch, records);
    // Counted after the page is shown. An empty result under a search text says nothing about the
    // whole list, so the marks are then kept.
    if (list()->count() == 0 && searchText().isEmpty())
        ClientDataManager::updateLesson({}, _options.marksFile);
}

// As an empty reply would, save that the marks stay: the service has not said that the list is empty.
void SavedLessonsView::onRefused(Fetch fetch) {
    if (fetch == Fetch::Refresh)
        list()->refreshFailed();
    else if (fetch == Fetch::FirstPage)
        list()->setRecords({});
    else
        list()->pageFailed();
}

// Opening and leaving.

void SavedLessonsView::itemClick(const Value &record) {
    if (const SavedLesson lesson(record); lesson.isPublic())
        open(lesson);
    else
        PopMessageManager::addMessage(getString("ThisLessonNoPublic"));
}

// The flags are set on the record before it is handed to the detail, which reads them there. The
// redraw makes the row show that it has been read and is no longer new.
void SavedLessonsView::open(const SavedLesson &lesson) {
    lesson.setHideNav();
    lesson.setBought();
    lesson.setRead();
    lesson.dropNewMark();
    list()->redraw();
    NavManager::pushOverBar("DemandDetailView", lesson.value());
}

void SavedLessonsView::onBackBtnClick() {
    param()["update"].call();
    // Removing the key keeps a second tap on the back button from calling the same callback again.
    param().remove("update");
    closeToBar();
}

// Deleting.

void SavedLessonsView::deleteItems(const Value::Items &records) {
    // The subclass supplies address and body, and the reply number is the same for both lists. All
    // the chosen lessons go in one request, so they are dropped or kept together.
    auto request = removeRequest(idsOf(records));
    request.msgNo = ApiConfig::DELETE_DEMAND_HISTORY;
    // The records are captured by value because the reply comes after this method has returned.
    request.onReply = {this, [this, records](const Value &reply) {
                           // A refusal keeps the rows, or the student would be told of a deletion that never was.
                           if (isRefusal(reply))
                               PopMessageManager::addMessage(kTryAgain);
                           else
                               drop(records);
                       }};
    HttpManager::DoRequest(request);
}

void SavedLessonsView::drop(const Value::Items &records) {
    // By id, since a refresh may have replaced the records meanwhile.
    Value::Items leaving;
    // The rows to remove are gathered first and taken out in one call, so the list does not change
    // while it is being searched. A lesson no longer in the list adds no row, but its new mark is
    // still dropped.
    for (const auto &record : records) {
        const SavedLesson lesson(record);
        lesson.dropNewMark();
        std::ranges::copy_if(list()->records(), std::back_inserter(leaving),
                             [&](const Value &held) { return SavedLesson(held).lessonId() == lesson.lessonId(); });
    }
    list()->removeRecords(leaving);
    PopMessageManager::addMessage(getString("global_del_tip"));
    // Losing the last loaded row need not mean that nothing is left: with 20 of 50 lessons loaded
    // and all 20 deleted, the new first page brings further ones. Starting over also ends the edit
    // mode.
    if (list()->count() == 0)
        startOver(_options.emptiedKey);
}
