#include "classroom/MyAppointViewList.h"

#include "classroom/AppointLesson.h"
#include "classroom/BookedLessons.h"
#include "classroom/OwnLessonList.h"
#include "core/base/AccountData.h"
#include "core/base/ClientDataManager.h"
#include "core/base/LanguageManager.h"
#include "core/session/MyOrderedLessonData.h"
#include "core/shell/ListRefresh.h"
#include "core/shell/NavManager.h"
#include "lessons/MyAppointData.h"
#include "widgets/SearchBar.h"
#include "widgets/TopBar.h"

#include <algorithm>

namespace {

constexpr int kAllRecords = 9'999'999;
constexpr auto kWaitTime = 5s;
constexpr qreal kListTop = TopBar::kHeight - 1; // over the top bar's last unit, which is drawn above it

} // namespace

MyAppointViewList::MyAppointViewList(Value param)
    : View(ModName, std::move(param)), _accountId(AccountData::accountID()) {}

void MyAppointViewList::init() {
    View::init();
    drawBackground(StyleConfig::C0); // until the list is shown
    _list = addAt<RecycledList>({0, kListTop},
                                ListOptions{.size = {qorin::AppWidth, qorin::AppHeight - kListTop},
                                            .makeRow = [looks = _looks] { return make<AppointLesson>(looks); },
                                            // the indicator comes out from under the whole top bar
                                            .refresh = RefreshOptions{.iconLift = -1},
                                            .fastRun = false,
                                            .scrollEndsTaps = ScrollEndsTaps::Never});
    _list->on(RecycledList::LIST_CLICK, this, &MyAppointViewList::openDetail);
    _list->on(RecycledList::REFRESH, this, &MyAppointViewList::refMyLessonData);
    add<TopBar>(LanguageManager::getString("MylessonTxt"),
                TopBarOptions{.onBack = {this, &MyAppointViewList::goBack}, .lineWidth = 1, .edgeMargin = 50})
        ->addIcon("search", "/res/global/bt_search_n.png", {this, &MyAppointViewList::openSearch});
    complate();
}

void MyAppointViewList::entered() {
    _resData = MyAppointData::dataList;
    if (_resData.empty())
        queryPointData();
    else
        showData(std::exchange(MyAppointData::postion, 0));
}

void MyAppointViewList::destory() {
    // After a logout the list belongs to nobody: kept, it would show one student's lessons to the next.
    if (_list && _accountId == AccountData::accountID()) {
        MyAppointData::dataList = _resData;
        MyAppointData::postion = _list->position();
    }
    View::destory();
}

// Loading.

HttpManager::Request MyAppointViewList::request() {
    const auto onReply = [this, isWhole = SearchBar::searchTxt.isEmpty()](const Value &reply) {
        const auto lessons = BookedLessons::fromReply(reply);
        _resData = lessons.value_or(Value::Items());
        if (lessons && isWhole)
            dropStaleMarks();
        showData(std::exchange(MyAppointData::postion, 0));
    };
    auto request = BookedLessons::request({.recordNum = kAllRecords, .teacher = SearchBar::searchTxt});
    request.waitTime = kWaitTime;
    request.onReply = {this, onReply};
    return request;
}

void MyAppointViewList::queryPointData() {
    auto load = request();
    load.errorCallback = {this, &MyAppointViewList::queryPointData};
    HttpManager::DoRequest(load);
}

void MyAppointViewList::refMyLessonData() {
    ListRefresh::send(request(), *_list);
}

// The rows.

Value::Items MyAppointViewList::filterData(const QString &text) const {
    Value::Items items;
    std::ranges::copy_if(_resData, std::back_inserter(items), [&](const Value &record) {
        const LessonRecord lesson(record);
        return MyOrderedLessonData::isOrdered(lesson.lessonId()) && OwnLessonList::matches(lesson, text);
    });
    return items;
}

// The rows are built anew, and draw their normal colours.
void MyAppointViewList::showData(qreal position) {
    drawBackground();
    _looks->clear();
    _list->setEmpty(OwnLessonList::emptyPanel(!_resData.empty(), "MyPointLessonViewAddLessonBtnTxt"));
    _list->setRecords(filterData(SearchBar::searchTxt), position);
}

// Marks that no row could take away would keep the me tab's badge lit for ever. Only the whole list tells: judged by
// the rows that a search leaves, the marks of the others would be lost.
void MyAppointViewList::dropStaleMarks() const {
    const auto marks = ClientDataManager::getOrderLessonData();
    const auto isMarked = [&](const Value &record) { return marks.contains(LessonRecord(record).id()); };
    if (std::ranges::none_of(filterData({}), isMarked))
        ClientDataManager::saveData(ClientDataManager::KeyAppoint, {});
}

// What the student does.

void MyAppointViewList::openSearch() {
    const auto bar = SearchBar::open(this, LanguageManager::getString("searBarLessonDefaultTxt"));
    bar->on(SearchBar::TXT_CHANGE, this, [this] { showData(); });
    // The rows of the last text stay, built anew from the top, until the next load.
    bar->on(SearchBar::CLOSE, this, [this] {
        showData();
        SearchBar::searchTxt.clear();
    });
}

void MyAppointViewList::openDetail(const Value &record) {
    LessonRecord(record).prepareDetail({.showType = LessonRecord::SHOW_APPOINTLIST,
                                        .update = {this, &MyAppointViewList::queryPointData},
                                        .hideNva = true});
    NavManager::pushOverBar("LessonDetailsView", record);
}

void MyAppointViewList::goBack() {
    param()["update"].call();
    closeToBar();
}
