/*
 * Shows the lesson catalogue page by page under a header with a search field and a filter. A
 * finished filter choice or a change in the search field leads to newQuery(), which starts the
 * list over. pageRequest() reads the header each time it is called, so no second copy of the query
 * has to be kept in step.
 */
#include "ondemand/DemandListView.h"

#include "core/base/LanguageManager.h"
#include "core/shell/NavManager.h"
#include "lessons/DemandRecord.h"
#include "ondemand/FastDemandLessonList.h"

using LanguageManager::getString;

namespace {

constexpr int kPageSize = 20;
constexpr int kHottestFirst = 1;
constexpr qreal kEmptyPictureAt = 2.0 / 5;
constexpr RefreshOptions kRefresh{.iconLift = 8}; // the indicator ends 8 units above the top of the content

// "middleschool" has index 1 and takes the second phase name, so the entries must stand in the
// order of PHASE_NAME_ARR. Any other action, "hot" included, gives index -1, for which value()
// falls back to its default.
VerticalFilterBox::Preset presetFor(const QString &action) {
    const QStringList stageEntries{"primaryschool", "middleschool", "highschool"};
    return {.bigGroup = AppConfig::PHASE_NAME_ARR.value(stageEntries.indexOf(action)),
            .sortType = action == "hot" ? kHottestFirst : 0};
}

} // namespace

void DemandListView::init() {
    View::init();
    drawBackground();
    const auto makeRow = [] {
        return make<FastDemandLessonList>(Separator::Bottom, FastDemandLessonList::Covers::AtRest);
    };
    addList(CatalogueHeader::kHeight, {.makeRow = makeRow,
                                       .overWindow = 20,
                                       .emptyOverWindow = 30,
                                       .refresh = kRefresh,
                                       .fastRun = true,
                                       .scrollEndsTaps = ScrollEndsTaps::Always});
    list()->on(RecycledList::LIST_CLICK, this, &DemandListView::openLesson);

    _header = add<CatalogueHeader>(getString("searBarLessonDefaultTxt"), Callback<>(this, &DemandListView::closeToBar));
    // The preset is set before newQuery() is connected to the filter, so setting it cannot start a
    // query; the first one comes from entered().
    _header->filter().init(presetFor(param()["action"].toText()));
    _header->filter().on(VerticalFilterBox::CHOSE_OVER, this, &DemandListView::newQuery);
    _header->searchField().on(InputField::Changed, this, &DemandListView::newQuery);
    complate();
}

void DemandListView::entered() {
    newQuery();
    if (param()["action"] == "searchtext" && param()["needSoftKeyBoard"])
        _header->searchField().focus();
}

void DemandListView::newQuery() {
    auto &filter = _header->filter();
    filter.hideSelect();
    // The text for an empty result depends on whether the filter holds a grade choice at all, not
    // on how many grades are in it. It is set before the restart, so that it fits the query about
    // to be sent.
    list()->setEmpty({.text = getString(filter.values().gradeIds ? "DemandListNoDataTxt1" : "DemandListNoDataTxt"),
                      .pictureAt = kEmptyPictureAt});
    restart();
}

// Filters that are not set are still sent, as empty values: no grade choice becomes an empty list,
// and a negative subject an empty string. A subjectId of 3 is sent as "3", one of -1 as "".
HttpManager::Request DemandListView::pageRequest(int startIndex) const {
    const auto &filter = _header->filter().values();
    return {
        .url = AppConfig::HTTP_SERVER_ADDRESS + "/rest/lesson/list",
        .param = Value::record({
            {"startIndex", startIndex},
            {"endIndex", kPageSize}, // a count, despite its name
            {"searchStr", _header->searchField().text()},
            {"orderKey", filter.sortType},
            {"gradeId", Value::listOf(filter.gradeIds.value_or(QList<int>())).toText()},
            {"subjectId", filter.subjectId < 0 ? QString() : QString::number(filter.subjectId)},
            {"lessonType", filter.payType},
        }),
        .msgNo = ApiConfig::GET_DEMAND_LESSONLIST,
    };
}

// No value means that the service refused; an empty list means that it answered and found nothing.
std::optional<Value::Items> DemandListView::recordsOf(const Value &reply) const {
    if (reply["retCode"] != HttpManager::SUCCESS_CODE)
        return std::nullopt;
    return reply["list"].items();
}

// A refused next page does not clear the list. After any other refused fetch it is cleared, so
// that rows of an earlier query do not stand under the new filter.
void DemandListView::onRefused(Fetch fetch) {
    if (fetch == Fetch::NextPage)
        list()->pageFailed();
    else
        list()->clear();
}

void DemandListView::openLesson(const Value &record) {
    const DemandRecord lesson(record);
    // The record is marked before the list is redrawn and before it is handed to the detail.
    lesson.setRead();
    lesson.setHideNav();
    list()->redraw();
    NavManager::pushOverBar(_detailName, record);
}
