#include "teachers/AppointLessonView.h"

#include "core/base/LanguageManager.h"
#include "core/shell/NavManager.h"
#include "teachers/DemandLesson.h"
#include "teachers/TeacherRequests.h"
#include "widgets/TopBar.h"

using LanguageManager::getString;

namespace {

constexpr QSizeF kListSize(qorin::AppWidth, qorin::AppHeight - TopBar::kHeight);
constexpr qreal kRefreshPull = 801;

} // namespace

void AppointLessonView::init() {
    View::init();
    NavManager::HideNav();
    drawBackground(StyleConfig::C0);
    add<TopBar>(getString("TeacherLessonViewTitleTxt"), TopBarOptions{.onBack = {this, &AppointLessonView::close}});

    _list = addAt<RecycledList>({0, TopBar::kHeight}, ListOptions{.size = kListSize,
                                                                  .makeRow = make<DemandLesson>,
                                                                  .refresh = RefreshOptions{.threshold = kRefreshPull},
                                                                  .backTopAfter = 0.5,
                                                                  .fastRun = false,
                                                                  .tolerantTaps = true});
    _list->setEmpty({.text = getString("LessonDemandNoDataTxt")});
    _list->on(RecycledList::REFRESH, this, [this] { fetchFrom(0); });
    _list->on(RecycledList::NEXT_PAGE, this, [this] { fetchFrom(_list->count()); });
    _list->on(RecycledList::LIST_CLICK, this, [this](const Value &lesson) {
        DemandLesson::open(DemandRecord(lesson), "DemandDetailView");
        _list->redraw();
    });
    complate();
}

void AppointLessonView::fetchFrom(int startIndex) {
    auto request = TeacherRequests::demandLessons(param()["account"].toText(), startIndex);
    request.onReply = {this, [this, startIndex](const Value &reply) { onPageBack(startIndex, reply); }};
    request.errorCallback = {this, &AppointLessonView::onFailure};
    HttpManager::DoRequest(request);
}

void AppointLessonView::onPageBack(int startIndex, const Value &reply) {
    if (!TeacherRequests::succeeded(reply))
        onFailure();
    else if (startIndex == 0)
        _list->setRecords(reply["list"].items());
    else
        _list->appendRecords(reply["list"].items());
}

void AppointLessonView::onFailure() {
    _list->refreshFailed();
    _list->pageFailed();
}
