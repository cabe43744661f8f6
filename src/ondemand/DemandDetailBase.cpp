#include "ondemand/DemandDetailBase.h"

#include "core/base/AccountData.h"
#include "core/base/LanguageManager.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "exams/ExamData.h"
#include "exams/ExamLoader.h"
#include "lessons/DemandLessonData.h"
#include "lessons/DetailBar.h"
#include "ondemand/DemandCover.h"
#include "ondemand/DemandSheet.h"
#include "widgets/ListErrorBox.h"
#include "widgets/PopMessageManager.h"

using LanguageManager::getString;

namespace {

constexpr QRectF kErrorArea{0, DemandCover::kHeight, qorin::AppWidth, qorin::AppHeight - DemandCover::kHeight};
constexpr qreal kToolsWidth = qorin::AppWidth / 2;
constexpr qreal kBarHeight = 139;
constexpr auto kCollectLabelKey = "InfoViewListBoxSaveTxt";
constexpr qreal kCollectLabelGap = 7;
constexpr auto kCollectedPicture = "/res/global/bt_Collect_n.png";
constexpr auto kUncollectedPicture = "/res/global/bt_Collect_s.png";

std::optional<PlayState::Question> ifExplained(const Ref<ExamQuestion> &question) {
    if (!question || !question->processed)
        return std::nullopt;
    return {{question->index, question->question_id}};
}

Value takeFunction(const Value &record, const QString &key) {
    auto function = record[key];
    record.remove(key);
    return function;
}

} // namespace

DemandDetailBase::DemandDetailBase(QString modName, Value param, Options options)
    : View(std::move(modName), param), _options(std::move(options)), _item(std::move(param)), _lesson(_item) {}

void DemandDetailBase::init() {
    View::init();
    drawBackground(StyleConfig::C0);
    _cover = add<DemandCover>(_item, DemandCover::Options{.tintsTitle = !_options.asGuest,
                                                          .onLoaded = {this, &DemandDetailBase::onCoverLoaded},
                                                          .onPlay = {this, [this] { play(PlayControl::Cover); }},
                                                          .onBack = {this, &DemandDetailBase::onBackBtnClick}});
    _sheet = addAt<DemandSheet>({0, DemandCover::kHeight},
                                DemandSheet::Options{.height = qorin::AppHeight - kBarHeight - DemandCover::kHeight,
                                                     .dropsOldRowButton = _options.asGuest,
                                                     .onChange = {this, &DemandDetailBase::isDemandButtonEnable},
                                                     .onTeacher = {this, &DemandDetailBase::teacherDeatail},
                                                     .onRowPlay = {this, [this] { play(PlayControl::Row); }}});
    _sheet->setTouchable(_options.asGuest);
    addBar();
    _cover->load(_item.subjectId());
}

void DemandDetailBase::entered() {
    _lessonModel.attachTo(_item);
    load();
}

// Another lesson may have been opened on top, from the teacher's page.
void DemandDetailBase::revealed() {
    if (_paper)
        ExamData::setData(_paper);
}

void DemandDetailBase::destory() {
    StripRules::apply({{StyleConfig::C6, StripChange::AtOnce}});
    View::destory();
}

StripHints DemandDetailBase::stripHints() const {
    return _cover ? StripHints{.colorInt = _cover->colorInt()} : StripHints();
}

// What shows.

void DemandDetailBase::addBar() {
    const auto bar = add<DetailBar>(DetailBarOptions{.height = kBarHeight, .lineWidth = 1});
    const qreal toolWidth = _options.asGuest ? kToolsWidth : kToolsWidth / 2;
    btn_collection = bar->addTool(toolWidth, kUncollectedPicture, getString(kCollectLabelKey),
                                  {this, &DemandDetailBase::collectionBtnClick}, kCollectLabelGap);
    if (!_options.asGuest)
        bar->addShare(toolWidth, {this, &DemandDetailBase::onShowShareArea});
    btn_demand = bar->setMainButton(getString("play"), {this, [this] { play(PlayControl::MainButton); }});
    btn_demand->setName("main");
    btn_demand->setTakesInput(false);
    showMainLabel();
}

void DemandDetailBase::onCoverLoaded() {
    StripRules::apply({{_cover->colorInt(), StripChange::AtOnce}});
    complate();
}

void DemandDetailBase::showMainLabel() {
    btn_demand->setLabel(getString(_lesson.needsPaying() ? "PayDemandLesson" : "play"));
}

void DemandDetailBase::setCollectionState(bool collected) {
    btn_collection->setLook(collected ? kCollectedPicture : kUncollectedPicture,
                            collected ? StyleConfig::C1 : StyleConfig::C4);
}

void DemandDetailBase::isDemandButtonEnable() {
    btn_demand->setActive(DemandPlayRules::isMainButtonEnabled(playState()));
}

void DemandDetailBase::setOwned() {
    _lesson.setBought();
    showMainLabel();
    isDemandButtonEnable();
}

void DemandDetailBase::setCollected(bool collected) {
    _lesson.setCollected(collected);
    _isKnownUncollected = !collected;
    setCollectionState(collected);
}

// Loading.

void DemandDetailBase::sendLoadStep(const HttpManager::Request &request) {
    auto attempt = request;
    attempt.waitTime = kWaitTime;
    attempt.funReplaceAlert = {this, [this, request] {
                                   addAt<ListErrorBox>(kErrorArea.topLeft(), kErrorArea.width(), kErrorArea.height(),
                                                       Callback<>(this, [this, request] { sendLoadStep(request); }));
                               }};
    HttpManager::DoRequest(attempt);
}

void DemandDetailBase::queryDetails() {
    sendLoadStep({.url = AppConfig::HTTP_SERVER_ADDRESS + "/rest/lesson/detail",
                  .param = Value::record({{"lessonId", _item.lessonId()}, {"accountId", accountId()}}),
                  .msgNo = ApiConfig::GET_DEMAND_LESSON,
                  .onReply = {this, &DemandDetailBase::onDetailsBack}});
}

void DemandDetailBase::onDetailsBack(const Value &reply) {
    if (!reply["result"].isRecord()) {
        _sheet->showDescription();
        return PopMessageManager::addMessage(getString("noLessonData"));
    }
    _lesson = DemandDetailRecord(reply["result"]);
    _lessonModel.setLessonInfo(_lesson);
    showMainLabel();
    if (_lesson.tellsCollected())
        setCollected(_lesson.isCollected());
    loadPaper();
}

void DemandDetailBase::loadPaper() {
    _loader = add<ExamLoader>(ExamLoader::Options{.purpose = ExamLoader::Purpose::DemandDetail,
                                                  .asGuest = _options.asGuest,
                                                  .paperId = _lesson.value()["examId"],
                                                  .lessonId = _lesson.lessonId(),
                                                  .id = _lesson.value()["id"],
                                                  .errorArea = kErrorArea,
                                                  .onPaper = {this, &DemandDetailBase::keepPaper},
                                                  .onContent = {this, &DemandDetailBase::showPanels},
                                                  .onLoaded = {_sheet.get(), &DemandSheet::showQuestions}});
    _loader->start();
}

void DemandDetailBase::keepPaper(const Ref<ExamPaper> &paper) {
    _paper = paper;
    _paper->setExplainedQuestions(_lesson.explainedQuestions());
    _loader->proceed();
}

void DemandDetailBase::showPanels() {
    _sheet->addPanels(_lesson, _paper->questions);
    _sheet->setTouchable(true);
    _cover->enablePlay();
}

// Playing.

int DemandDetailBase::pageIndex() const {
    return _sheet->pageIndex();
}

PlayState DemandDetailBase::playState() const {
    const auto questions = _paper ? _paper->questions : QuestionList();
    const auto first = std::ranges::find_if(questions, &ExamQuestion::processed);
    return {.needsPaying = _lesson.needsPaying(),
            .onCatalogue = _sheet->isOnCatalogue(),
            .firstExplained = ifExplained(first == questions.end() ? nullptr : *first),
            .shownExplained = ifExplained(_sheet->shownQuestion())};
}

int DemandDetailBase::accountId() const {
    return _options.asGuest ? kGuestAccountId : AccountData::accountID();
}

HttpManager::Request DemandDetailBase::countRequest() const {
    return _lesson.countRequest(accountId());
}

void DemandDetailBase::showCountedPlay() {
    if (_item.value() != _lesson.value())
        _item.countPlay();
    _lesson.countPlay();
    _cover->setPlayCount(_lesson.playCount());
}

void DemandDetailBase::openReplay(ReviewPlayer::Options options) {
    options.examName = _lesson.name();
    options.lessonId = _lesson.lessonId();
    if (options.explainedQuestions.isUndefined())
        options.explainedQuestions = _paper->explainedQuestions;
    ViewManager::AddView(ReviewPlayer::ModName, options.toParam());
}

// Leaving.

void DemandDetailBase::onShowShareArea() {
    DetailBar::share(_lesson.name(), _lesson.teacherAccount(), _lesson.teacherSex());
}

// The stack holds one teacher's page at most.
void DemandDetailBase::teacherDeatail() {
    const auto *const page = ViewManager::find(_options.teacherPage);
    if (!page)
        return ViewManager::AddView(_options.teacherPage, Value::record({{"account", _lesson.teacherAccount()},
                                                                         {"hideNav", true},
                                                                         {"className", "AppointLessonView"}}));
    const auto screens = ViewManager::stack();
    for (auto screen = screens.rbegin(); *screen != page; ++screen)
        ViewManager::removeView(*screen, ViewManager::Exit::AtOnce);
}

void DemandDetailBase::onBackBtnClick() {
    if (_loader)
        _loader->cancel();
    takeFunction(param(), "update").call();
    close();
    if (!_item.hideNav())
        NavManager::ShowNav();
    // Only once the service has said that the lesson is not collected: a detail whose record never came would
    // otherwise take a collected lesson off the collection list.
    if (const auto onBack = takeFunction(param(), "onBack"); _isKnownUncollected)
        onBack.call();
    DemandLessonData::updateLessonCollection(_lesson.lessonId(), int(_lesson.isCollected()));
}
