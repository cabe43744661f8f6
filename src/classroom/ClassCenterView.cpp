#include "classroom/ClassCenterView.h"

#include "classroom/ClassAudio.h"
#include "classroom/ClassView.h"
#include "classroom/ListenView.h"
#include "classroom/chat/IMMessageData.h"
#include "core/base/LanguageManager.h"
#include "core/net/SocketManager.h"
#include "core/shell/AlertManager.h"
#include "core/shell/LockScreenManager.h"
#include "core/shell/NavManager.h"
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

} // namespace

ClassCenterView::ClassCenterView(Value param) : View(ModName, std::move(param)), _road(roadOf(this->param())) {}

void ClassCenterView::init() {
    View::init();
    drawBackground(StyleConfig::C0);
    add<TopBar>(LanguageManager::getString("ClassCenterViewTitleTxt"), TopBarOptions{.bold = false});
    complate();
}

void ClassCenterView::entered() {
    NavManager::menu().setTouchable(false);
    if (_road == Road::Full)
        return LiveClass::leave({this, &ClassCenterView::openLink}, {this, &ClassCenterView::giveUp});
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

// Once a lesson is over the service names the student's next one, which may not have begun.
void ClassCenterView::join(const std::optional<ClassRecord> &record) {
    if (!record || record->secondsToStart() > 0) {
        ClassData::SetData({});
        return giveUp();
    }
    const bool hasPaper =
        ClassData::Data && ClassData::Data->lessonId() == record->lessonId() && !ExamData::getQuestionList().empty();
    ClassData::SetData(record);
    IMMessageData::Init(record->lessonId().toInt());
    SocketManager::sendMsg(SocketConfig::LESSON_JOIN_PDU, Value::list({record->lessonId().toText()}));
    if (!SocketManager::isOpen())
        return;
    if (hasPaper)
        return takeSeat();
    _loader = add<ExamLoader>(ExamLoader::Options{.purpose = ExamLoader::Purpose::ClassEntry,
                                                  .paperId = record->paperId(),
                                                  .lessonId = record->lessonId(),
                                                  .onLoaded = {this, &ClassCenterView::takeSeat},
                                                  .onFailed = {this, &ClassCenterView::giveUp}});
    _loader->start();
}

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
    leaveFor("ExamResultView", Value::record({{"needInterToClass", true}}));
}

void ClassCenterView::onNoLessonInfo() {
    stopWorking();
    AlertManager::showNetworkError({this, &ClassCenterView::giveUp});
}

void ClassCenterView::stopWorking() {
    cancelCallbacks();
    if (_loader)
        _loader->cancel();
    LockScreenManager::UnLock();
}

void ClassCenterView::leaveFor(const QString &screen, Value param) {
    stopWorking();
    ViewManager::SwapView(screen, std::move(param));
}

void ClassCenterView::giveUp() {
    leaveFor(ClassView::ModName);
}
