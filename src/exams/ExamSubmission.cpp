#include "exams/ExamSubmission.h"

#include "core/base/AccountData.h"
#include "core/base/LanguageManager.h"
#include "core/net/HttpManager.h"
#include "core/shell/AlertManager.h"
#include "core/shell/LockScreenManager.h"
#include "exams/AnswerPhoto.h"
#include "exams/Marking.h"
#include "exams/UnsentAnswers.h"
#include "platform/display/Stage.h"
#include "platform/events/Timer.h"
#include "widgets/PopMessageManager.h"

namespace {

constexpr auto kUploadPause = 1s;

bool awaitsUpload(const Ref<ExamQuestion> &question) {
    return question->question_type == ExamQuestion::Type::Photo && !question->photoBitMapData.isNull()
           && question->answerText().isEmpty();
}

} // namespace

ExamSubmission::ExamSubmission(ClassRecord record, QuestionList questions, Callback<> onAccepted)
    : _record(std::move(record)), _questions(std::move(questions)), _onAccepted(std::move(onAccepted)) {
    on(RemovedFromStage, this, [this] {
        if (std::exchange(_isUploading, false)) // the requests of the screens to come lock input again
            HttpManager::LongLock = false;
    });
}

void ExamSubmission::start() {
    if (_state != State::Idle)
        return;
    _state = State::Running;
    stage().setFocus(nullptr); // a blank stores its text when its edit ends
    upLoadAnswerImg();
}

void ExamSubmission::startAtDeadline() {
    _isDeadlineWaiting = _state == State::Running;
    start();
}

bool ExamSubmission::isTooEarly(const Value &reply) {
    return reply["jsonData"]["stats"] == "noPercent20";
}

void ExamSubmission::upLoadAnswerImg() {
    const auto next = std::ranges::find_if(_questions, awaitsUpload);
    if (next == _questions.end())
        return sendAnswers();
    holdInputForUploads();
    Timer::after(kUploadPause, this, [this, question = *next] { upload(question); });
}

void ExamSubmission::upload(const Ref<ExamQuestion> &question) {
    const auto jpeg = AnswerPhoto::forUpload(question->photoBitMapData);
    HttpManager::DoRequest(
        {.url = AppConfig::ANSWER_IMG_UPLOADURL,
         .param = Value::record({{"accountId", AccountData::accountID()}, {"imgData", Value::bytes(jpeg)}}),
         .msgNo = ApiConfig::ANSER_IMG_UPLOAD_MESSAGE,
         .type = HttpManager::Type::Upload,
         .needLock = false,
         .onReply = {this, [this, question](const Value &reply) { onGetUploadBack(*question, reply); }},
         .errorCallback = {this, &ExamSubmission::endUnaccepted}});
}

void ExamSubmission::onGetUploadBack(ExamQuestion &question, const Value &reply) {
    const auto fileName = reply["fileName"].toText();
    if (fileName.isEmpty())
        return failWithAlert();
    question.answer = {fileName};
    upLoadAnswerImg();
}

// The answers go out under the request's own lock, which the next reply or slide lifts: a reply that never comes must
// not hold the student for good. `start` turns away a second submission while this one is undecided.
void ExamSubmission::sendAnswers() {
    releaseInput();
    HttpManager::DoRequest({.url = AppConfig::PDU_ADDRESS,
                            .param = Value::record({{"lessonId", _record.lessonId().toInt()},
                                                    {"examId", _record.paperId()},
                                                    {"score", Marking::scoreText(Marking::submissionScore(_questions))},
                                                    {"accountID", AccountData::accountID()},
                                                    {"answers", Marking::answerString(_questions)}}),
                            .msgNo = ApiConfig::SUMMIT_EXAM_MESSAGE,
                            .pduId = AppConfig::SUBMIT_EXAM_PDU,
                            .onReply = {this, &ExamSubmission::onSubmitExamBack},
                            .errorCallback = {this, &ExamSubmission::endUnaccepted}});
}

void ExamSubmission::onSubmitExamBack(const Value &reply) {
    if (isTooEarly(reply)) {
        PopMessageManager::addMessage("还需要" + reply["jsonData"]["timeCheck"].toText() + "才能交卷");
        releaseInput();
        endUnaccepted();
    } else if (reply["jsonData"]["lessonId"].toInt() != 0) {
        _state = State::Accepted;
        UnsentAnswers::drop(_record);
        PopMessageManager::addMessage(LanguageManager::getString("AnswerViewSubmitSuccess"));
        releaseInput();
        _onAccepted();
    } else {
        releaseInput();
        endUnaccepted();
    }
}

void ExamSubmission::failWithAlert() {
    releaseInput();
    AlertManager::showNetworkError({this, &ExamSubmission::endUnaccepted});
}

void ExamSubmission::endUnaccepted() {
    _state = State::Idle;
    _isUploading = false; // a failed upload has cleared the long lock
    if (std::exchange(_isDeadlineWaiting, false))
        start();
}

// The uploads hold input with the app's lock alone, as any request would, so that whatever lifts it (a failed request,
// the end of a slide) gives the student the way back while an upload hangs. `start` turns away a second submission.
void ExamSubmission::holdInputForUploads() {
    _isUploading = true;
    HttpManager::LongLock = true;
    LockScreenManager::Lock(true, LockScreenManager::Caption::PictureUpload);
}

void ExamSubmission::releaseInput() {
    _isUploading = false;
    HttpManager::LongLock = false;
    LockScreenManager::UnLock();
}
