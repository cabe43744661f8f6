/*
 * Asks for the teacher's record on entering and builds everything below the top bar from the
 * reply. The introduction and the two lists of lessons lie at the same place in a panel that folds
 * its header, and onTabelChange shows one of them at a time. Folding comes back through
 * resizeLists, which gives the lists the room that the header frees. The subclasses pass their
 * differences as Ways and decide what the follow button does.
 */
#include "teachers/TeacherDetailsView.h"

#include "core/base/ClientDataManager.h"
#include "core/base/LanguageManager.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "lessons/DemandRecord.h"
#include "lessons/DetailBar.h"
#include "lessons/Timetable.h"
#include "teachers/DemandLesson.h"
#include "teachers/LessonList.h"
#include "teachers/LikeTeacherData.h"
#include "teachers/SearchTeacherView.h"
#include "teachers/TeacherHeader.h"
#include "teachers/TeacherRequests.h"
#include "widgets/ListErrorBox.h"
#include "widgets/PopMessageManager.h"
#include "widgets/TopBar.h"

using LanguageManager::getString;

namespace {

constexpr QRectF kContent(0, TopBar::kHeight, qorin::AppWidth, qorin::AppHeight - TopBar::kHeight);
constexpr QSizeF kTabsSize(qorin::AppWidth, 100); // with the line along its bottom
constexpr QPointF kListPos(0, TeacherHeader::kHeight + kTabsSize.height() + 2);
// Under the unfolded header and under the folded one. The introduction ends at the action bar, the lessons' lists at
// the bottom of the screen.
constexpr qreal kIntroHeights[] = {1169, 1530};
// Both pairs are indexed by a bool, with false for the unfolded header. Folding gives the
// introduction 1530 - 1169 = 361 more and the lessons 1670 - 1308 = 362.
constexpr qreal kLessonsHeights[] = {1308, 1670};

// Compared with the strip's index, so the order must match the captions that buildPanel gives to
// setBtn.
enum Tab { Intro, Live, Demand };

} // namespace

TeacherDetailsViewBase::TeacherDetailsViewBase(QString modName, Value param, Ways ways)
    : View(std::move(modName), std::move(param)), _ways(std::move(ways)) {}

void TeacherDetailsViewBase::init() {
    View::init();
    // showTeacherInfo reads the number as member_id only. A caller that used memberId is brought
    // into line here; without it, a member_id already present stays.
    if (const auto memberId = param()["memberId"])
        param().set("member_id", memberId);
    drawBackground(StyleConfig::C0);
    add<TopBar>(getString("OrderTeacherInfoViewTitleTxt"),
                TopBarOptions{.onBack = {this, &TeacherDetailsViewBase::onBackBtnClick},
                              .lineWidth = 1,
                              .lineTop = TopBar::kHeight});
    complate();
}

void TeacherDetailsViewBase::entered() {
    queryDetailsData();
}

// Loading.

void TeacherDetailsViewBase::queryDetailsData() {
    auto request = TeacherRequests::detail(account());
    request.onReply = {this, &TeacherDetailsViewBase::onGetTeacherInfo};
    // The box fills the area under the top bar, which leaves the back button in reach, and its
    // callback sends the query again.
    request.funReplaceAlert = {this, [this] {
                                   addAt<ListErrorBox>(kContent.topLeft(), kContent.width(), kContent.height(),
                                                       Callback<>(this, &TeacherDetailsViewBase::queryDetailsData));
                               }};
    HttpManager::DoRequest(request);
}

void TeacherDetailsViewBase::onGetTeacherInfo(const Value &reply) {
    const auto result = reply["result"];
    // Leaves before anything is built, so the panel, the tabs and the lists stay null and the page
    // shows its top bar alone.
    if (!TeacherRequests::succeeded(reply) || !result.isRecord())
        return PopMessageManager::addMessage("获取老师信息失败!");
    _teacher = TeacherRecord(result);
    // Goes along wherever the parameter is handed on, as the guest's page does with askForLogin.
    param().set("info", result);
    // The panel comes first because the next three calls add their parts to it.
    buildPanel();
    showTeacherInfo();
    showLiveLesson();
    showDemandLesson();
    // These last two calls touch the introduction and both lists, so they must wait until all of
    // them exist.
    resizeLists(false, false);
    onTabelChange();
}

// The parts.

void TeacherDetailsViewBase::buildPanel() {
    const auto window = addAt(kContent.topLeft());
    // Keeps the panel from showing over the top bar when it slides up.
    window->setClipRect({{}, kContent.size()});
    // The panel gets functions instead of lists, because none of the lists exists yet; they look
    // the lists up when they are called.
    _contentPanel = window->add<CollapsingHeader>(CollapsingOptions{
        .headerHeight = TeacherHeader::kHeight,
        .blocksInput = _ways.slideBlocksInput,
        .shownList = [this]() -> Scroll & { return shownList(); },
        .resizeLists = [this](bool lessonsFolded, bool introFolded) { resizeLists(lessonsFolded, introFolded); },
        .page = this,
    });
    _contentPanel->setHeader(_contentPanel->add<TeacherHeader>(_teacher, account()));

    _tabs = _contentPanel->addAt<BaseBtnGroup>({0, TeacherHeader::kHeight}, kTabsSize, true);
    _tabs->setBtn({"简介", "直播", "点播"});
    // Set before the handler is attached, so that this choice cannot call onTabelChange while the
    // lists are still null.
    _tabs->setChoseByIndex(Intro);
    _tabs->on(BaseBtnGroup::BTN_CLICK, this, &TeacherDetailsViewBase::onTabelChange);
}

void TeacherDetailsViewBase::showTeacherInfo() {
    _intro = make<TeacherIntro>(_teacher, param()["member_id"].toText());
    _infoScroll = make<Scroll>();
    _infoScroll->setPos(kListPos);
    _infoScroll->setWidth(qorin::AppWidth);
    _infoScroll->_canScrollToX = false;
    _infoScroll->setViewPort(_intro);
    // The panel has to watch each part that scrolls; the lessons' lists are handed over in
    // addLessonList.
    _contentPanel->watch(*_contentPanel->addChild(_infoScroll));

    // Added to the page and not to the panel, so it stays at the foot of the screen while the
    // panel slides. It therefore has to be hidden separately on the other tabs.
    _actionBar = addAt<TeacherActionBar>({0, qorin::AppHeight - TeacherActionBar::kHeight},
                                         Callback<>(this, &TeacherDetailsViewBase::onLikeBtnClick),
                                         Callback<>(this, &TeacherDetailsViewBase::onShowShareArea));
    showFollowState();
}

void TeacherDetailsViewBase::showFollowState() {
    // Reads the stored follow mark rather than a flag of the page, so a change must reach
    // LikeTeacherData before this is called.
    _actionBar->showFollowed(LikeTeacherData::CheckLikeTeacherStatus(_teacher.accountId()));
}

void TeacherDetailsViewBase::showLiveLesson() {
    // Every row gets the same shared memo, so that clearing it in updateLiveLessons reaches them
    // all.
    _liveList = addLessonList([shown = _liveMemo] { return make<LessonList>(shown); }, "还没有开课哦!",
                              /*picturesAtScrollEnd=*/true);
    _liveList->on(RecycledList::LIST_CLICK, this, &TeacherDetailsViewBase::liveItemClick);
    updateLiveLessons();
}

void TeacherDetailsViewBase::showDemandLesson() {
    _demandList =
        addLessonList([shown = _playLines] { return make<DemandLesson>(shown, DemandLesson::Travel::OfFinger); },
                      "没有课程上架哦!", false);
    _demandList->on(RecycledList::LIST_CLICK, this, &TeacherDetailsViewBase::itemClick);
    _demandList->setRecords(_teacher.demandLessons());
}

Ref<RecycledList> TeacherDetailsViewBase::addLessonList(std::function<Ref<ListRow>()> makeRow, const QString &emptyText,
                                                        bool picturesAtScrollEnd) {
    // The unfolded height is only a start; resizeLists sets it anew whenever the header folds or
    // unfolds.
    auto list = _contentPanel->addAt<RecycledList>(kListPos, ListOptions{.size = {qorin::AppWidth, kLessonsHeights[0]},
                                                                         .makeRow = std::move(makeRow),
                                                                         .background = StyleConfig::C6,
                                                                         .refresh = std::nullopt,
                                                                         .backTopAfter = 0.5,
                                                                         .fastRun = false,
                                                                         .scrollEndsTaps = ScrollEndsTaps::Never,
                                                                         .picturesAtScrollEnd = picturesAtScrollEnd});
    list->setEmpty({.text = emptyText});
    // Ties the two moves together: where this is set, going back to the top also unfolds the
    // header.
    if (_ways.backTopUnfolds)
        list->on(RecycledList::BACK_TOP, this, [this] { _contentPanel->hideTabs(false); });
    _contentPanel->watch(list->scroll());
    return list;
}

void TeacherDetailsViewBase::resizeLists(bool lessonsFolded, bool introFolded) {
    _liveList->setHeight(kLessonsHeights[lessonsFolded]);
    _demandList->setHeight(kLessonsHeights[lessonsFolded]);

    _infoScroll->setHeight(kIntroHeights[introFolded]);
    // At a height of 1169 the introduction fills at least 1170, which leaves 1 to scroll.
    _intro->fill(_infoScroll->height() + 1); // so that a short one can be dragged too
    _infoScroll->update();
    // A taller view port has less left to scroll. With 2000 of content, the end is at 2000 - 1169
    // = 831 unfolded but at 2000 - 1530 = 470 folded, so a position of 831 is pulled back to 470.
    _infoScroll->setVerticalScrollPosition(
        std::min(_infoScroll->verticalScrollPosition(), _intro->height() - _infoScroll->height()));
}

// The tabs.

Scroll &TeacherDetailsViewBase::shownList() const {
    // Goes by visibility, which onTabelChange sets so that one of the three is shown; the
    // on-demand list is what remains when the other two are hidden.
    if (_infoScroll->isVisible())
        return *_infoScroll;
    return (_liveList->isVisible() ? _liveList : _demandList)->scroll();
}

void TeacherDetailsViewBase::onTabelChange() {
    const int tab = _tabs->dealBoxIndex();
    _infoScroll->setVisible(tab == Intro);
    _actionBar->setVisible(tab == Intro);
    _liveList->setVisible(tab == Live);
    _demandList->setVisible(tab == Demand);
    // Must follow the setVisible calls, since shownList() goes by them.
    shownList().dispatch(Scroll::EFFECT_SCROLL); // its back-to-top button follows a slide made on another tab
}

// Lessons.

void TeacherDetailsViewBase::updateLiveLessons() {
    const auto records = _teacher.liveLessons();
    // Done before the rows are set, so that they are drawn with the booked lessons marked.
    Timetable::markBooked(records);
    // Emptied first, so that the rows do not reuse what was remembered for the former records.
    _liveMemo->clear();
    // Passing the present position keeps the list where it is when an open lesson page asks for an
    // update.
    _liveList->setRecords(records, _liveList->position());
}

void TeacherDetailsViewBase::liveItemClick(const Value &record) {
    const LessonRecord lesson(record);
    lesson.setRead();
    _liveList->redraw();
    // When this page was opened from the tapped lesson's own page, closing uncovers that page
    // instead of stacking a second one on top.
    if (liesOnDetailOf(lesson.lessonId()))
        return close();
    NavManager::HideNav();
    // Hands over updateLiveLessons, so that the lesson's page can have these rows rebuilt, and
    // does so before that page is added.
    lesson.prepareDetail({.update = {this, &TeacherDetailsViewBase::updateLiveLessons}, .hideNva = true});
    ViewManager::AddView(_ways.lessonDetail, record);
}

bool TeacherDetailsViewBase::liesOnDetailOf(int lessonId) const {
    const auto *const below = ViewManager::below(this);
    // Looks at the view directly below only. The name is compared before the parameter is read as
    // a lesson, because another screen's parameter may hold something else.
    return below && below->name() == _ways.lessonDetail && LessonRecord(below->param()).lessonId() == lessonId;
}

void TeacherDetailsViewBase::itemClick(const Value &record) {
    DemandLesson::open(DemandRecord(record), _ways.demandDetail);
    _demandList->redraw();
}

void TeacherDetailsViewBase::onShowShareArea() {
    DetailBar::share(_teacher.realName() + " | " + _teacher.yearsOfTeaching() + "年教龄\n" + _teacher.introduction(),
                     account(), _teacher.sex());
}

void TeacherDetailsViewBase::onBackBtnClick() {
    // The menu is left alone when the opener set hideNav; the teachers tab sets it to false and so
    // gets its menu back.
    if (!param()["hideNav"])
        NavManager::ShowNav();
    close();
}

// The student's page.

TeacherDetailsView::TeacherDetailsView(Value param)
    : TeacherDetailsViewBase(ModName, std::move(param),
                             {.lessonDetail = "LessonDetailsView",
                              .demandDetail = "DemandDetailView",
                              .slideBlocksInput = true,
                              .backTopUnfolds = true}) {}

void TeacherDetailsView::onLikeBtnClick() {
    const int accountId = teacher().accountId();
    // The mark is read at the tap, so the request always goes against the state stored at that
    // moment.
    if (LikeTeacherData::CheckLikeTeacherStatus(accountId))
        send(TeacherRequests::unfollow(accountId), &TeacherDetailsView::onUnfollowed);
    else
        send(TeacherRequests::follow(accountId), &TeacherDetailsView::onFollowed);
}

void TeacherDetailsView::send(HttpManager::Request request, void (TeacherDetailsView::*onSuccess)(const Value &)) {
    request.onReply = {this, [this, onSuccess](const Value &reply) {
                           if (!TeacherRequests::succeeded(reply))
                               return;
                           (this->*onSuccess)(reply);
                           // Comes after onSuccess, which changes the mark that this reads. A
                           // refused request returns earlier and leaves the button as it was.
                           showFollowState();
                       }};
    request.funReplaceAlert = {this, [] { PopMessageManager::addMessage("网络不好,请重试!"); }};
    HttpManager::DoRequest(request);
}

void TeacherDetailsView::onFollowed(const Value &reply) {
    // Without the service's record the model gets the page's own, with its followers under the list's name: an
    // empty record would be no teacher, and a missing count would read as "0人关注".
    auto followed = reply["jsonData"]["teacherInfo"];
    if (!followed.isRecord()) {
        // Copied because fields are set on it next, which must not alter the page's own record. A
        // shallow copy is enough, as only top-level fields change.
        followed = teacher().value().shallowCopy();
        followed.set("account", account());
        followed.set("fanNumber", teacher().attentCount());
    }
    // The mark comes first: a list of followed teachers beneath this page reads it as the model changes, and would
    // show the teacher without it.
    ClientDataManager::addLikeTeacherData(TeacherRecord(followed).account());
    LikeTeacherData::AddLikeTeacher(followed);
    PopMessageManager::addMessage(getString("OrderTeacherInfoViewAddLikeTeacherAlertTxt"));
}

void TeacherDetailsView::onUnfollowed(const Value &) {
    LikeTeacherData::CancelLikeTeacher(teacher().accountId());
    // The bottom view of the stack decides: above InfoView only LikeTeacherData is changed here,
    // and ClientDataManager is not told.
    if (ViewManager::stack().front()->name() != "InfoView")
        ClientDataManager::cancelLikeTeacherData(account());
    PopMessageManager::addMessage(getString("OrderTeacherInfoViewCancelLikeTeacherAlertTxt"));
}

// The guest's page.

NoLoginTeacherDetailsView::NoLoginTeacherDetailsView(Value param)
    : TeacherDetailsViewBase(ModName, std::move(param),
                             {.lessonDetail = "NoLoginLessonDetailsView",
                              .demandDetail = "NoLoginDemandDetailView",
                              .slideBlocksInput = false,
                              .backTopUnfolds = false}) {}

void NoLoginTeacherDetailsView::onLikeBtnClick() {
    // A guest sends no follow request and the icon stays as it is. The login is given the
    // student's screen and this page's parameter, so that it can lead to the same teacher.
    NavManager::askForLogin(
        {.tabRoot = SearchTeacherView::ModName, .screen = TeacherDetailsView::ModName, .screenParam = param()});
}
