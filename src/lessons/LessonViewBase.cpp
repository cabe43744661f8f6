/*
 * Builds the tab in two steps: `init` makes the top bar with its page switch, and `entered` makes
 * the two pages and then clicks the first segment. From then on a click on a segment shows its
 * page and lets it load. The pages report back by events: a finished load sets off the advert
 * check, and a tapped lesson opens the matching screen. `_shown` and the pages are null between
 * the two steps, so what can run in that time tests them.
 */
#include "lessons/LessonViewBase.h"

#include "core/base/LanguageManager.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "exams/LiveClass.h"
#include "lessons/ScreenView.h"
#include "platform/device/Device.h"
#include "widgets/OrderNavBtns.h"
#include "widgets/SearchBar.h"

using LanguageManager::getString;

namespace {

constexpr QSizeF kSegmentSize(260, 90);
constexpr qreal kSearchCoverHeight = qorin::AppHeight - 160; // from the header's bottom
constexpr qreal kRightSegmentX = 250; // over the left segment's last ten units, so that one outline parts them

Ref<NavBtn> addSegment(OrderNavBtns &pageSwitch, const QString &name, const QString &textKey, Segment side) {
    auto segment = make<NavBtn>(kSegmentSize, getString(textKey), side);
    segment->setName(name);
    segment->setX(side == Segment::Left ? 0 : kRightSegmentX);
    pageSwitch.AddBtn(segment);
    return segment;
}

} // namespace

// `_adverts` is built from `_banner`, so the banner has to stay declared before it.
LessonViewBase::LessonViewBase(QString modName, Value param, Options options)
    : View(std::move(modName), std::move(param)), _options(std::move(options)),
      _banner(make<AdScroll>(TabPage::bannerSize())), _adverts(_banner) {}

void LessonViewBase::init() {
    View::init();
    LiveClass::leave();
    drawBackground();
    buildTopBar();
    complate();
}

// The pages are built once the tab has come in, and the first of them is chosen as by a tap on its segment.
void LessonViewBase::entered() {
    buildPages();
    Device::setKeepAwake(false);
    // The segment's handler dereferences both pages, so the click has to follow `buildPages`.
    _firstSegment->simulateClick();
}

// A lesson that a guest had opened comes back after the login without this tab's `update`, and may get booked.
void LessonViewBase::revealed() {
    // Null until `entered` has built the pages.
    if (_live)
        _live->setLiveItemState();
}

void LessonViewBase::destory() {
    // Cancelled before the view is torn down, so that a late advert reply does not reach a banner
    // that is going away.
    _adverts.cancelCallbacks();
    // The search text is static and outlives this view; left filled, it would turn up in the next
    // search.
    SearchBar::searchTxt.clear();
    View::destory();
}

void LessonViewBase::buildPages() {
    const QPointF origin(0, TopBar::kHeight);
    // A tab that opens on demand has its timetable page start afresh: the first visit there passes
    // over the kept timetable and asks the service.
    _live =
        addAt<LivePage>(origin, LivePageOptions{.asGuest = _options.asGuest, .startsAfresh = _options.opensOnDemand});
    _live->on(TabPage::LOADED, &_adverts, &AdvertUpdate::check);
    _live->on(TabPage::OPEN_LESSON, this, [this](const Value &lesson) {
        NavManager::HideNav();
        ViewManager::AddView(_options.lessonDetail, lesson);
    });
    // The result goes from the filter screen's shared dispatcher straight to the timetable page,
    // without passing through this class.
    ScreenView::Dis.on(ScreenView::SCREEN_RESULT, _live.get(), &LivePage::applyFilter);

    _demand = addAt<DemandPage>(origin, !_options.asGuest);
    _demand->on(TabPage::LOADED, &_adverts, &AdvertUpdate::check);
    _demand->on(TabPage::OPEN_LESSON, this,
                [this](const Value &lesson) { NavManager::pushOverBar(_options.demandDetail, lesson); });
    _demand->on(DemandPage::OPEN_LIST, this, &LessonViewBase::openDemandList);
    addChild(_banner);
}

void LessonViewBase::buildTopBar() {
    _topBar = add<TopBar>(QString());
    _filterLabel =
        _topBar->addText(getString("OrderViewScreenBtnTxt"), {this, &LessonViewBase::openFilter}, TopBar::Side::Left);
    _topBar->addIcon("search", "/res/global/bt_search_n.png", {this, &LessonViewBase::openSearch});

    const auto pageSwitch = _topBar->add<OrderNavBtns>();
    const auto live = addSegment(*pageSwitch, "liveLesson", "OrderTeacherInfoViewOnlineLessonBtnTxt", Segment::Left);
    const auto demand =
        addSegment(*pageSwitch, "demandLesson", "OrderTeacherInfoViewPointLessonBtnTxt", Segment::Right);
    pageSwitch->centreIn({0, 0, qorin::AppWidth, TopBar::kHeight});
    _firstSegment = _options.opensOnDemand ? demand : live;

    // The pages come later than the switch: each segment finds its page when it is chosen.
    const auto switchesTo = [this](NavBtn &segment, std::function<TabPage &()> page) {
        segment.on(NavBtn::CLICK, this, [this, page = std::move(page)] {
            // Showing comes before loading. `showCached` still has to see the page's
            // `startsAfresh`, which `load` clears; the other way round, the old timetable would
            // appear although a fresh one was asked for.
            showPage(page());
            page().load();
        });
    };
    switchesTo(*live, [this]() -> TabPage & { return *_live; });
    switchesTo(*demand, [this]() -> TabPage & { return *_demand; });
}

void LessonViewBase::showPage(TabPage &page) {
    _shown = &page;
    _live->setVisible(_shown == _live.get());
    _demand->setVisible(_shown == _demand.get());
    // The filter applies to the timetable, so its label goes away with that page.
    _topBar->setShown(_filterLabel, _live->isVisible());
    SearchBar::searchTxt.clear();
    page.adoptBanner(_banner);
    page.showCached();
    _adverts.fillBanner();
}

void LessonViewBase::openSearch() {
    if (!_shown)
        return; // the pages come once the tab is in
    // The on-demand page has no search of its own here: its list screen opens instead, told by the
    // action to start with the search. The timetable is searched in place, under the bar.
    if (_shown == _demand.get())
        return openDemandList("searchtext");
    // The exchange takes the text and empties the shared field in one step, so nothing is left
    // over for a later search.
    SearchBar::open(this, getString("searBarLessonDefaultTxt"), kSearchCoverHeight)
        ->on(SearchBar::TXT_CHANGE, this, [this] { _live->search(std::exchange(SearchBar::searchTxt, {})); });
}

void LessonViewBase::openFilter() {
    if (!_live)
        return;
    // Passes the stage now chosen on the tabs; the answer comes back through `applyFilter`, which
    // may set another one.
    NavManager::pushOverBar(ScreenView::ModName, Value::record({{"index", _live->stage()}}));
}

void LessonViewBase::openDemandList(const Value &action) {
    NavManager::pushOverBar(_options.demandList, Value::record({{"action", action}, {"needSoftKeyBoard", true}}));
}
