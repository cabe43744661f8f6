#include "ondemand/DemandDetailView.h"

#include "account/PayView.h"
#include "classroom/BookedLessons.h"
#include "core/base/AccountData.h"
#include "core/base/ClientDataManager.h"
#include "core/base/CommText.h"
#include "core/base/LanguageManager.h"
#include "lessons/LessonRecord.h"
#include "ondemand/DemandRegistration.h"
#include "widgets/PopMessageManager.h"

using LanguageManager::getString;
using PopMessageManager::addMessage;

namespace {

constexpr int kRecordTries = 3;

void askToTryAgain() {
    addMessage("网络不好,请重试!");
}

QList<int> unfinishedIds(const Value::Items &bookings) {
    QList<int> ids;
    for (const auto &booking : bookings) {
        if (const LessonRecord booked(booking); booked.endTime() > Clock::wallMs() && !ids.contains(booked.lessonId()))
            ids << booked.lessonId();
    }
    return ids;
}

} // namespace

DemandDetailView::DemandDetailView(Value param)
    : DemandDetailBase(ModName, std::move(param), {.teacherPage = "TeacherDetailsView"}) {
    DemandRegistration::Dis.on(DemandRegistration::REGISTERED, this, &DemandDetailView::onRegistered);
}

// Loading.

void DemandDetailView::queryReadExamIndex() {
    const auto take = [this](const Value &reply) {
        const auto freeExams = reply["list"].items();
        lessonModel().setFreeExams(freeExams);
        if (!freeExams.empty())
            _recordedId = freeExams.front()["questionId"].toInt();
        queryPointData();
    };
    sendLoadStep({.url = AppConfig::HTTP_SERVER_ADDRESS + "/rest/demand_record/list",
                  .param = Value::record({{"lessonId", lesson().lessonId()}, {"accountId", AccountData::accountID()}}),
                  .msgNo = ApiConfig::GET_READ_EXAM_INDEX,
                  .onReply = {this, take}});
}

void DemandDetailView::queryPointData() {
    auto request = BookedLessons::request();
    request.onReply = {this, &DemandDetailView::onPointData};
    sendLoadStep(request);
}

void DemandDetailView::onPointData(const Value &reply) {
    if (!isOnTop())
        return;
    lessonModel().setAppointIds(unfinishedIds(BookedLessons::fromReply(reply).value_or(Value::Items())));
    queryDetails();
}

// Playing.

void DemandDetailView::play(PlayControl control) {
    auto state = playState();
    state.recordedId = _recordedId;
    const auto [action, question, addsRecord] = DemandPlayRules::plan(control, state);
    if (addsRecord)
        updateReadExamIndex(question.id, kRecordTries);

    using enum PlayPlan::Action;
    switch (action) {
    case Buy: return payfor();
    case PlayAll: countFreePlay(control); return openReplay({.selectIndex = question.index});
    case Try:
        // The cover starts the one question's list at its head; a question's own button names its place in the paper.
        return openReplay({.selectIndex = control == PlayControl::Row ? question.index : 0,
                           .explainedQuestions = Value::list({question.id}),
                           .payFunction = {this, &DemandDetailView::payfor}});
    case NothingToPlay: return addMessage(getString("noLessonData"));
    case NotExplained: return addMessage(getString("examNoProcess"));
    case TrialUsed: return addMessage(getString("PayForLessonTip"));
    }
}

void DemandDetailView::countFreePlay(PlayControl control) {
    if (!lesson().isFree() || std::exchange(freeCounted, true))
        return;
    if (lesson().isBought() || control == PlayControl::Row)
        countPlay();
    else
        registerLesson();
}

void DemandDetailView::countPlay() {
    auto request = countRequest();
    request.onReply = {this, &DemandDetailView::showCountedPlay};
    HttpManager::DoRequest(request);
}

void DemandDetailView::updateReadExamIndex(int questionId, int tries) {
    if (tries == 0)
        return;
    HttpManager::DoRequest(
        {.url = AppConfig::HTTP_SERVER_ADDRESS + "/rest/demand_record/add",
         .param = Value::record({{"lessonId", lesson().lessonId()},
                                 {"accountId", AccountData::accountID()},
                                 {"questionId", questionId},
                                 {"lastTime", Comm::timeToStr(Clock::wallMs(), Comm::TimeForm::Server)}}),
         .msgNo = ApiConfig::GET_DEMAND_LESSON,
         .waitTime = kWaitTime,
         .onReply = {this, &DemandDetailView::onRecordAdded},
         .funReplaceAlert = {this, [this, questionId, tries] { updateReadExamIndex(questionId, tries - 1); }}});
}

// The trial is the service's to hold: only the record that it sends back uses it up.
void DemandDetailView::onRecordAdded(const Value &reply) {
    const auto record = reply["result"];
    if (!record.isRecord())
        return;
    lessonModel().addFreeExam(record);
    if (!_recordedId)
        _recordedId = record["questionId"].toInt();
}

// Buying: the payment comes first, and the registration after it.

void DemandDetailView::payfor() {
    if (!lesson().needsPaying())
        return; // its registration has gone through while the trial played
    // Paid for already, in this detail or in one that has closed: what is missing is the service's answer.
    if (DemandRegistration::isPending(lesson().lessonId()))
        return DemandRegistration::hurry(lesson().lessonId());
    PayView::open({.price = lesson().value()["price"],
                   .account = lesson().teacherAccount(),
                   .lessonId = lesson().lessonId(),
                   .examName = lesson().name(),
                   .onPaid = {this, &DemandDetailView::registerLesson}});
}

// The registration outlives this screen; the play count that follows it is this screen's while it lives.
void DemandDetailView::registerLesson() {
    DemandRegistration::start(lesson(), {this, &DemandDetailView::countPlay});
}

void DemandDetailView::onRegistered(const Value &news) {
    if (news["lessonId"] != lesson().lessonId())
        return;
    setOwned();
    // Its own detail has gone: the count that follows the registration falls to the first that shows the lesson.
    if (news["uncounted"].toBool()) {
        news.set("uncounted", false);
        countPlay();
    }
}

// Collecting.

void DemandDetailView::collectionBtnClick() {
    const bool collects = !lesson().isCollected();
    HttpManager::DoRequest(
        {.url = AppConfig::HTTP_SERVER_ADDRESS + (collects ? "/rest/collection/add" : "/rest/collection/remove"),
         .param = Value::record({{collects ? "lessonId" : "lessonIds", lesson().lessonId()},
                                 {"studentId", AccountData::accountID()},
                                 {"accountId", AccountData::accountID()}}),
         .msgNo = ApiConfig::COLLECTION_LESSON_RESULT,
         .waitTime = kWaitTime,
         .onReply = {this, [this, collects](const Value &reply) { onCollectionResult(collects, reply); }},
         .funReplaceAlert = {this, askToTryAgain}});
}

// Only a reply that says "SUCCESS" collects or uncollects; any other, a reply without a code too, leaves all as it was.
void DemandDetailView::onCollectionResult(bool collected, const Value &reply) {
    if (reply["retCode"] != HttpManager::SUCCESS_CODE)
        return;
    addMessage(collected ? "收藏成功!" : "取消收藏!");
    setCollected(collected);
    if (collected)
        ClientDataManager::addLesson(lesson().lessonId(), ClientDataManager::KeyColllection);
    else
        ClientDataManager::cancelLesson(lesson().lessonId(), ClientDataManager::KeyColllection);
}
