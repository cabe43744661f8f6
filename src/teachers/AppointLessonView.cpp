#include "teachers/AppointLessonView.h"

#include "core/base/LanguageManager.h"
#include "core/shell/NavManager.h"
#include "teachers/TeacherRequests.h"
#include "widgets/TopBar.h"

#include <algorithm>

using LanguageManager::getString;

namespace {

// The indicator reaches its full size at this pull, and the list refreshes past four times as far.
constexpr qreal kFullSizePull = RefIcon::kSize.height();
constexpr qreal kRefreshPull = 4 * kFullSizePull;

} // namespace

void AppointLessonView::init() {
    View::init();
    NavManager::HideNav();
    drawBackground(StyleConfig::C0);
    add<TopBar>(getString("TeacherLessonViewTitleTxt"),
                TopBarOptions{.onBack = {this, &AppointLessonView::close}, .bold = true});

    addList(TopBar::kHeight,
            {.makeRow = [shown = _playLines] { return make<DemandLesson>(shown, DemandLesson::Travel::OfList); },
             .overWindow = 20,
             .refresh = std::nullopt,
             .backTopPlace = BackTopPlace::Window,
             .fastRun = false,
             .scrollEndsTaps = ScrollEndsTaps::Never,
             .armsNextPage = true});
    list()->setEmpty({.text = getString("LessonDemandNoDataTxt"), .pictureAt = 0.5}); // the picture alone centred
    list()->on(RecycledList::LIST_CLICK, this, [this](const Value &lesson) {
        DemandLesson::open(DemandRecord(lesson), "DemandDetailView");
        list()->redraw();
    });
    list()->scroll().on(Scroll::EFFECT_SCROLL, this, &AppointLessonView::onScroll);
    // At a rest the refresh goes out before the next page, so that the page, too, starts from the first record.
    list()->scroll().on(Scroll::EFFECT_END, this, &AppointLessonView::onRest, {.priority = 1});

    _pullIcon = addAt<RefIcon>({qorin::AppWidth / 2, TopBar::kHeight});
    _pullIcon->setVisible(false);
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

// Every reply builds the rows anew, where the list stands, and new rows show the play counts as they are now.
void AppointLessonView::showPage(Fetch fetch, const Value::Items &records) {
    const qreal at = list()->position();
    _playLines->clear();
    PagedListView::showPage(fetch, records);
    list()->scrollTo(at);
}

// The indicator hangs in the gap above the first row, its top halfway up the gap, and keeps its caption throughout.
void AppointLessonView::onScroll() {
    const qreal pull = -list()->position();
    _pullIcon->setVisible(pull > 0);
    if (pull <= 0)
        return;
    _pullIcon->setScale(std::min(1.0, pull / kFullSizePull));
    _pullIcon->setY(TopBar::kHeight + pull / 2);
    if (pull > kRefreshPull)
        _refreshArmed = true;
}

// A long pull stays armed until the list rests exactly at its top, wherever its own throw ends.
void AppointLessonView::onRest() {
    if (list()->position() == 0 && std::exchange(_refreshArmed, false))
        refresh();
}
