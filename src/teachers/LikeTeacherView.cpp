/*
 * Shows the teachers held in `LikeTeacherData` and builds the list anew whenever that store
 * announces a change. A refresh or an unfollowing asks the service, and a good reply changes only
 * the store, whose announcement leads back to `rebuild`. The scroll position is kept in the store
 * as well, so whatever should start from the top sets it to 0 before the rebuild. The search text
 * is shared through `SearchBar::searchTxt`, which `rebuild` reads each time.
 */
#include "teachers/LikeTeacherView.h"

#include "core/base/ClientDataManager.h"
#include "core/base/LanguageManager.h"
#include "core/shell/ListRefresh.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "teachers/LikeTeacherData.h"
#include "teachers/TeacherDetailsView.h"
#include "teachers/TeacherRequests.h"
#include "teachers/TeacherRows.h"
#include "teachers/TeacherRules.h"
#include "widgets/PopMessageManager.h"
#include "widgets/SearchBar.h"
#include "widgets/TopBar.h"

#include <cmath>

using LanguageManager::getString;

namespace {

// One unit below the top bar, and as high as the screen less the bar, so that its last unit lies off the screen.
constexpr qreal kListTop = TopBar::kHeight + 1;
constexpr QSizeF kListSize(qorin::AppWidth, qorin::AppHeight - TopBar::kHeight);

// Marks of teachers who are no longer followed would keep the me tab's badge on for good.
void dropStaleMarks(const Value::Items &teachersNewFirst) {
    // New teachers stand first, so a first record that is not new means that none is, and every
    // saved mark can go.
    if (teachersNewFirst.empty() || !TeacherRecord(teachersNewFirst.front()).isNew())
        ClientDataManager::saveData(ClientDataManager::KeyLikeTeacher, {});
}

} // namespace

void LikeTeacherView::init() {
    View::init();
    drawBackground();
    add<TopBar>(getString("LikeTeacherViewTitleTxt"),
                TopBarOptions{.onBack = {this, &LikeTeacherView::leave}, .bold = true})
        ->addIcon("search", "/res/global/bt_search_n.png", {this, &LikeTeacherView::openSearch});
    buildList();
    complate();
}

void LikeTeacherView::entered() {
    // The text is static and may be left from an earlier search; it has to go before the first
    // `rebuild`, which would filter by it.
    SearchBar::searchTxt.clear();
    LikeTeacherData::Dis.on(LikeTeacherData::DATA_CHANGE, this, &LikeTeacherView::rebuild);
    rebuild();
}

void LikeTeacherView::buildList() {
    _list = addAt<RecycledList>({0, kListTop},
                                ListOptions{.size = kListSize,
                                            .makeRow = [shown = _shownHeads] { return make<LikeTeacherList>(shown); },
                                            .gap = kTeacherRowGap,
                                            .overWindow = 2,
                                            // The indicator comes out from under the bar, one unit above the list.
                                            .refresh = RefreshOptions{.iconLift = 1},
                                            .emptyAtRefresh = EmptyAtRefresh::StaysInPlace,
                                            .fastRun = false,
                                            .scrollEndsTaps = ScrollEndsTaps::Never,
                                            .scrollsPerPress = true});
    _list->on(RecycledList::LIST_CLICK, this, &LikeTeacherView::openTeacher);
    _list->on(RecycledList::DEL_CLICK, this,
              [this](const Value &teacher) { unfollow(TeacherRecord(teacher).accountId()); });
    _list->on(RecycledList::REFRESH, this, &LikeTeacherView::refresh);
    _list->on(RecycledList::BACK_TOP, this, [] { LikeTeacherData::setPos(0); });
    // The position is saved at each rest, so a later `rebuild` puts the list back where the
    // student left it. The head pictures still missing are fetched at the same moment, not while
    // the rows are moving.
    _list->scroll().on(Scroll::EFFECT_END, this, [this] {
        LikeTeacherData::setPos(_list->position());
        _shownHeads->fetchMissing();
    });
}

void LikeTeacherView::rebuild() {
    const auto teachers =
        TeacherRules::newFirst(LikeTeacherData::getListData(), ClientDataManager::getLikeTeacherData());
    // This takes the unfiltered teachers. After the filter, a search that hides the new ones would
    // look like a list without any, and their marks would be lost.
    dropStaleMarks(teachers);
    // An empty list can mean that nobody is followed or that the search matches nobody, and each
    // has its own text.
    _list->setEmpty({.text = getString(teachers.empty() ? "LikeTeacherViewNoLikeTeacherTxt"
                                                        : "LikeTeacherViewNoNeedLikeTeacherTxt")});
    _shownHeads->clear();
    const qreal left = LikeTeacherData::getPos();
    // The saved position is not a number until the list has been left once, and such a list starts
    // at 0.
    _list->setRecords(TeacherRules::filter(teachers, {.name = SearchBar::searchTxt}), std::isnan(left) ? 0 : left);
    // The list's own position is read back, since a shorter list may not reach the one asked for.
    LikeTeacherData::setPos(_list->position());
}

void LikeTeacherView::rebuildFromTop() {
    LikeTeacherData::setPos(0);
    rebuild();
}

void LikeTeacherView::refresh() {
    // A good reply reaches `rebuild` through the store, which takes no position along, so the top
    // is set beforehand.
    LikeTeacherData::setPos(0);
    auto request = TeacherRequests::followedTeachers();
    request.onReply = {this, &LikeTeacherView::onRefreshBack};
    ListRefresh::send(request, *_list);
}

void LikeTeacherView::onRefreshBack(const Value &reply) {
    // `SetData` announces the change even if the list is the same, so `rebuild` runs after each
    // good reply. Only a reply without a `jsonData` record has to end the refresh here.
    if (const auto data = reply["jsonData"]; data.isRecord())
        LikeTeacherData::SetData(data["list"]);
    else
        _list->refreshFailed();
}

void LikeTeacherView::openSearch() {
    _list->closeDelArea();
    const auto bar = SearchBar::open(this, getString("searchBarLikeTeacherDefaultTxt"));
    bar->on(SearchBar::TXT_CHANGE, this, &LikeTeacherView::rebuildFromTop);
    bar->on(SearchBar::CLOSE, this, [this] {
        rebuildFromTop();
        SearchBar::searchTxt.clear();
    });
}

void LikeTeacherView::openTeacher(const Value &record) {
    const TeacherRecord teacher(record);
    teacher.setRead();
    teacher.setNew(false);
    // The row is redrawn after both marks have changed, and in its old place: the order is worked
    // out again only at the next `rebuild`.
    _list->redraw();
    // The saved mark goes too, or the teacher would count as new again when the list is next
    // sorted.
    ClientDataManager::cancelLikeTeacherData(teacher.account());
    record.set("hideNav", true);
    ViewManager::AddView(TeacherDetailsView::ModName, record);
}

// The teacher stays in the list until the service agrees; then the removal from the store brings
// the rebuild. A refusal changes nothing, while the error callback sends the same request again.
void LikeTeacherView::unfollow(int accountId) {
    auto request = TeacherRequests::unfollow(accountId);
    request.onReply = {this, [accountId](const Value &reply) {
                           if (!TeacherRequests::succeeded(reply))
                               return;
                           PopMessageManager::addMessage(getString("LikeTeacherViewDelSuccess"));
                           LikeTeacherData::CancelLikeTeacher(accountId);
                       }};
    request.errorCallback = {this, [this, accountId] { unfollow(accountId); }};
    HttpManager::DoRequest(request);
}

void LikeTeacherView::leave() {
    NavManager::showAfterPop();
    close();
}
