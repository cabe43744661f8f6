#include "teachers/AppointLessonView.h"

#include "core/base/LanguageManager.h"
#include "core/shell/NavManager.h"
#include "teachers/DemandLesson.h"
#include "teachers/TeacherRequests.h"
#include "widgets/TopBar.h"

using LanguageManager::getString;

namespace {

constexpr qreal kRefreshPull = 801;

} // namespace

void AppointLessonView::init() {
    View::init();
    NavManager::HideNav();
    drawBackground(StyleConfig::C0);
    add<TopBar>(getString("TeacherLessonViewTitleTxt"), TopBarOptions{.onBack = {this, &AppointLessonView::close}});

    addList(TopBar::kHeight, {.makeRow = make<DemandLesson>,
                              .refresh = RefreshOptions{.threshold = kRefreshPull},
                              .fastRun = false,
                              .tolerantTaps = true});
    list()->setEmpty({.text = getString("LessonDemandNoDataTxt")});
    list()->on(RecycledList::LIST_CLICK, this, [this](const Value &lesson) {
        DemandLesson::open(DemandRecord(lesson), "DemandDetailView");
        list()->redraw();
    });
    complate();
}

HttpManager::Request AppointLessonView::pageRequest(int startIndex) const {
    return TeacherRequests::demandLessons(param()["account"].toText(), startIndex);
}

std::optional<Value::Items> AppointLessonView::recordsOf(const Value &reply) const {
    if (!TeacherRequests::succeeded(reply))
        return std::nullopt;
    return reply["list"].items();
}
