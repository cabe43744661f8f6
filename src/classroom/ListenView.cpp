#include "classroom/ListenView.h"

#include "classroom/ClassAudio.h"
#include "classroom/ClassCenterView.h"
#include "classroom/ClassSpeechManager.h"
#include "classroom/ClassTopBar.h"
#include "classroom/LecturePane.h"
#include "classroom/MicIcon.h"
#include "classroom/MicManager.h"
#include "classroom/UserListView.h"
#include "classroom/WhiteBoardDrawManager.h"
#include "classroom/chat/ClassChat.h"
#include "core/base/Comm.h"
#include "core/net/SocketManager.h"
#include "core/shell/AlertManager.h"
#include "core/shell/NavManager.h"
#include "core/shell/ViewManager.h"
#include "exams/ClassCountdown.h"
#include "exams/ClassData.h"
#include "exams/ExamData.h"
#include "exams/LessonInfo.h"
#include "exams/LiveClass.h"
#include "platform/display/Stage.h"
#include "widgets/PopMessageManager.h"

namespace {

constexpr QPointF kMicIconPosition{1730, 755};
constexpr int kActionType = 3; // positions in a frame of the class's actions
constexpr int kActionData = 4;
constexpr auto kVoteAnswer = "3";

} // namespace

ListenView::ListenView(Value param)
    : View(ModName, std::move(param)), _record(ClassData::Data.value_or(ClassRecord({}))) {}

// Everything is ready before the slide begins. The page's history is drawn first, and every command that comes
// during the slide after it, in the order of the teacher's work: drawn before the history, an undo or a wipe would
// act on the wrong strokes, and the history would cover what followed it. Chat messages and rights that come
// meanwhile are taken too, where they would otherwise be lost.
void ListenView::init() {
    View::init();
    NavManager::HideNav();
    Comm::Rotate(Orientation::Landscape);
    buildParts();
    _lecture->on(LecturePane::PAGE_READY, _countdown.get(), &ClassCountdown::getClassData);
    showPage(LessonInfo(param()));
    followClass();
    if (ClassData::getMicPower()) {
        setSpeaking(true);
        PopMessageManager::addMessage("您当前拥有语音权限！");
    } else if (!ClassSpeechManager::isRunning()) {
        // Back from the results by the back button, whose road stops the class audio, the student would otherwise
        // hear nothing until entering again.
        setSpeaking(false);
    }
    complate();
}

void ListenView::buildParts() {
    drawBackground(StyleConfig::C0, Qt::Horizontal);
    _lecture = add<LecturePane>(ExamData::getQuestionList());
    _topBar = add<ClassTopBar>(Callback<>(this, &ListenView::goBack),
                               Callback<>(this, [] { ViewManager::AddView(UserListView::ModName); }));
    _chat = add<ClassChat>();
    _countdown = add<ClassCountdown>(_record, &ClassRecord::secondsToEnd, Callback<int>(this, &ListenView::onTimeLeft));

    _lecture->board().on(PointerEvent::Click, _topBar.get(), &ClassTopBar::toggle);
    for (const auto *touch : {PointerEvent::Press, PointerEvent::Release})
        on(touch, _topBar.get(), &ClassTopBar::keepShown);
}

void ListenView::followClass() {
    SocketManager::Dis.on(SocketConfig::LESSON_ACTION_PDU_BACK, this, &ListenView::onAction);
    SocketManager::Dis.on(SocketConfig::LESSON_INFO_BACK_PDU, this, &ListenView::onLessonInfo);
    SocketManager::Dis.on(SocketConfig::IM_POWER_CHANGE_PDU, this, &ListenView::onRights);
    ClassData::Dis.on(ClassData::MIC_POWER_CHANGE, this, &ListenView::onMicPowerChange);
    ViewManager::Dis.on(READY, this, &ListenView::onScreenOpening, {.priority = 1});
    stage().on(Stage::Activate, this, [] { Comm::Rotate(Orientation::Landscape); });
}

// The board.

// What is drawn during a page turn shows until the new page's history takes its place.
void ListenView::onAction(const Value &frame) {
    if (frame[kActionType] == WhiteBoardDrawManager::kCommandType)
        WhiteBoardDrawManager::drawEncoded(frame[kActionData], _lecture->board());
}

void ListenView::onLessonInfo(const Value &frame) {
    const LessonInfo info(frame);
    if (info.isPageSwitch())
        return onPageSwitch(info.page());
    if (_isTurningPage && info.isAnswer())
        showPage(info);
    if (info.isVote())
        askVote();
}

void ListenView::onPageSwitch(int page) {
    AlertManager::HideAlert();
    if (page == _page)
        return;
    _isTurningPage = true;
    _chat->handDown();
    LiveClass::requestLessonInfo(_record);
}

void ListenView::showPage(const LessonInfo &info) {
    _isTurningPage = false;
    _page = info.page();
    _chat->setPage(_page);
    _lecture->showPage(_page, info.history());
}

void ListenView::askVote() {
    const auto answer = [this](const char *understood) {
        SocketManager::sendMsg(SocketConfig::LESSON_SUBMIT_VOTE_PDU,
                               Value::list({kVoteAnswer, lessonId(), understood}));
    };
    AlertManager::ask("老师发起了投票，这道题你理解了吗？", AlertType::Understood, {this, [answer] { answer("1"); }},
                      {this, [answer] { answer("0"); }});
}

// The rights.

void ListenView::onRights(const Value &frame) {
    for (const auto &item : frame.items()) {
        const auto entry = Value::list({item});
        if (const auto right = ClassData::rightIn(entry, ClassData::kChatRight))
            ClassData::setIMPower(*right);
        if (const auto right = ClassData::rightIn(entry, ClassData::kMicRight))
            ClassData::setMicPower(*right);
    }
}

void ListenView::onMicPowerChange() {
    const bool maySpeak = ClassData::getMicPower();
    if (!SocketManager::isOpen()) { // the right has ended with the link, not by the teacher's word
        if (_micIcon)
            _micIcon->setVisible(false);
        return;
    }
    if (maySpeak == isSpeaking())
        return;
    PopMessageManager::addMessage(maySpeak ? "老师已开启语音，请说话！" : "老师已收回您的语音权限！");
    setSpeaking(maySpeak);
}

bool ListenView::isSpeaking() const {
    return _micIcon && _micIcon->isVisible();
}

// The icon is made at the first grant, so that its rings begin then.
void ListenView::setSpeaking(bool isSpeaking) {
    if (isSpeaking && !_micIcon)
        _micIcon = addAt<MicIcon>(kMicIconPosition);
    if (_micIcon)
        _micIcon->setVisible(isSpeaking);
    if (isSpeaking)
        ClassAudio::speak(lessonId());
    else
        ClassAudio::listen(lessonId());
}

// The end.

void ListenView::onTimeLeft(int seconds) {
    const auto &record = _countdown->record();
    _topBar->showTimeLeft(seconds, (record.endTime() - record.startTime()) / 1000);
    if (seconds > 0)
        return;
    ClassData::setMicPower(0);
    LiveClass::askForRating(this, record, {this, LiveClass::finishLesson});
}

void ListenView::goBack() {
    _chat->withdrawHand();
    NavManager::ShowNav(); // until the entry has faded in, and hides it again
    ViewManager::SwapView(ClassCenterView::ModName, Value::record({{"type", int(ClassCenterView::Road::ToResult)}}));
}

// Whichever screen replaces the classroom finds the app in portrait, with no dialog open and the microphone off.
void ListenView::onScreenOpening() {
    if (ViewManager::CurrView() == this)
        return;
    for (const auto &part : {ref(), Ref<Node>(_chat), Ref<Node>(_countdown)})
        part->cancelCallbacks();
    MicManager::destory();
    AlertManager::HideAlert();
    Comm::Rotate(Orientation::Portrait);
    for (const auto &part : children())
        part->setVisible(false);
    drawBackground(StyleConfig::C0);
}
