#include "classroom/ClassCenterView.h"

#include "classroom/ClassAudio.h"
#include "classroom/ClassView.h"
#include "classroom/ListenView.h"
#include "classroom/chat/IMMessageData.h"
#include "core/base/LanguageManager.h"
#include "core/base/qorin.h"
#include "core/net/SocketManager.h"
#include "core/shell/AlertManager.h"
#include "core/shell/LockScreenManager.h"
#include "core/shell/NavManager.h"
#include "core/shell/NavMenu.h"
#include "core/shell/ViewManager.h"
#include "exams/ClassData.h"
#include "exams/ExamData.h"
#include "exams/ExamLoader.h"
#include "exams/LessonInfo.h"
#include "exams/LiveClass.h"
#include "platform/events/Timer.h"
#include "widgets/PopMessageManager.h"
#include "widgets/TopBar.h"

namespace {

using Road = ClassCenterView::Road;

constexpr auto kStatusWait = 5s;
constexpr auto kLessonInfoWait = 15s;

Road roadOf(const Value &param) {
    const auto road = Road(param["type"].toInt());
    return ClassData::Data && (road == Road::ToResult || road == Road::BackToClass) ? road : Road::Full;
}

// The lesson information as the result screen takes it from the classroom's back button: the frame's items, and a
// flag that lets the student return.
Value resultParam(const Value &frame) {
    auto param = Value::record({{"needInterToClass", true}});
    for (int position = 0; position < frame.size(); ++position)
        param.set(position, frame[position]);
    return param;
}

} // namespace

ClassCenterView::ClassCenterView(Value param)
    : View(ModName, std::move(param)), _road(roadOf(this->param())),
      _rejoining(_road == Road::Full && ClassData::Data ? ClassData::Data->lessonId() : Value()) {}

void ClassCenterView::init() {
    View::init();
    // The tab bar, which stays beneath, shows below the page.
    graphics().fillRect({0, 0, qorin::AppWidth, qorin::AppHeight - NavMenu::kHeight}, StyleConfig::C0);
    add<TopBar>(LanguageManager::getString("ClassCenterViewTitleTxt"), TopBarOptions());
    complate();
}

void ClassCenterView::entered() {
    NavManager::menu().setTouchable(false);
    if (_road == Road::Full)
        return LiveClass::leave({this, &ClassCenterView::openLink}, {this, &ClassCenterView::giveUp},
                                LiveClass::Silence::AtReply);
    NavManager::HideNav();
    SocketManager::afterSending({this, [this] {
                                     LiveClass::hangUp();
                                     openLink();
                                 }});
}

void ClassCenterView::destory() {
    NavManager::menu().setTouchable(true);
    View::destory();
}

// Should this link be lost, its alert leads to a new entry.
void ClassCenterView::openLink() {
    SocketManager::Dis.once(SocketConfig::LOGIN_PDU, this, &ClassCenterView::onLoggedIn);
    SocketManager::Dis.once(SocketManager::SOCKET_CLOSE, this, &ClassCenterView::stopWorking);
    SocketManager::CreateLink();
}

void ClassCenterView::onLoggedIn() {
    if (_road == Road::ToResult)
        askForLessonInfo();
    else
        LiveClass::requestStatus({this, &ClassCenterView::join}, kStatusWait);
}

void ClassCenterView::join(const std::optional<ClassRecord> &record) {
    // A link lost at the lesson's end leads here too, and the service then names the student's next lesson, which
    // may not have begun: entering it would take the student into a room where nobody is.
    const bool isNextLesson = !_rejoining.isUndefined() && record && record->lessonId() != _rejoining;
    if (!record || (isNextLesson && record->secondsToStart() > 0)) {
        ClassData::SetData({});
        return giveUp();
    }
    // Back from the result, the paper that is loaded stays in use; should the service name another lesson by now,
    // that lesson's paper is loaded, or the former one would be answered under its id.
    const bool keepsPaper =
        _road == Road::BackToClass && ClassData::Data && ClassData::Data->lessonId() == record->lessonId();
    ClassData::SetData(record);
    IMMessageData::Init(record->lessonId().toInt());
    SocketManager::sendMsg(SocketConfig::LESSON_JOIN_PDU, Value::list({record->lessonId().toText()}));
    if (!SocketManager::isOpen())
        return;
    if (keepsPaper)
        return takeSeat();
    _loader = add<ExamLoader>(ExamLoader::Options{.purpose = ExamLoader::Purpose::ClassEntry,
                                                  .paperId = record->paperId(),
                                                  .lessonId = record->lessonId(),
                                                  .onLoaded = {this, &ClassCenterView::takeSeat},
                                                  .onFailed = {this, &ClassCenterView::giveUp}});
    _loader->start();
}

// A lecture goes on without questions, as when the paper did not come but its packages were stored; an answering
// screen without them would leave the student nothing to do but hand in an empty paper.
void ClassCenterView::takeSeat() {
    const auto record = *ClassData::Data;
    const bool mustAnswer = record.kind() == ClassRecord::Kind::Exam && !record.isSubmitted();
    if (record.kind() == ClassRecord::Kind::Unknown || (mustAnswer && ExamData::getQuestionList().empty())) {
        PopMessageManager::addMessage(mustAnswer ? "加载习题出错!" : "暂不支持这种课程");
        return giveUp();
    }
    ClassData::setMicPower(0);
    ClassAudio::listen(record.lessonId().toText());
    if (mustAnswer)
        leaveFor("AnswerView");
    else
        askForLessonInfo();
}

void ClassCenterView::askForLessonInfo() {
    LockScreenManager::Lock();
    SocketManager::Dis.on(SocketConfig::LESSON_INFO_BACK_PDU, this, &ClassCenterView::onLessonInfo);
    Timer::after(kLessonInfoWait, this, &ClassCenterView::onNoLessonInfo);
    LiveClass::requestLessonInfo(*ClassData::Data);
}

void ClassCenterView::onLessonInfo(const Value &frame) {
    const LessonInfo info(frame);
    if (!info.isAnswer())
        return;
    if (info.page() == 0)
        return leaveFor("ExamResultView", frame);
    if (_road != Road::ToResult)
        return leaveFor(ListenView::ModName, frame);
    leaveFor("ExamResultView", resultParam(frame));
}

// The student stays in the lesson, and the alert's OK asks again.
void ClassCenterView::onNoLessonInfo() {
    SocketManager::Dis.off(SocketConfig::LESSON_INFO_BACK_PDU, this);
    LockScreenManager::UnLock();
    AlertManager::showNetworkError({this, &ClassCenterView::askForLessonInfo});
}

// The link keeps its own lock: a lost link leaves input locked behind its alert, whose OK connects again, and only
// the login reply on the new link lifts it.
void ClassCenterView::stopWorking() {
    cancelCallbacks();
    if (_loader)
        _loader->cancel();
}

void ClassCenterView::leaveFor(const QString &screen, Value param) {
    stopWorking();
    LockScreenManager::UnLock();
    ViewManager::SwapView(screen, std::move(param));
}

void ClassCenterView::giveUp() {
    leaveFor(ClassView::ModName);
}
