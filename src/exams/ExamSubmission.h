// Hands a paper in: uploads its photos one at a time under the app's input lock, then sends the answers. One
// submission runs at a time. It is a child of the answering screen, and ends with it.
#pragma once

#include "exams/ClassRecord.h"
#include "exams/ExamQuestion.h"

class ExamSubmission final : public Node {
public:
    ExamSubmission(ClassRecord record, QuestionList questions, Callback<> onAccepted);

    // Does nothing while one runs, and after one was accepted.
    void start();
    // The same when the time is up, except that it starts again if the running one is not accepted.
    void startAtDeadline();

    // Whether a reply to a submission says that it is too early for one.
    [[nodiscard]] static bool isTooEarly(const Value &reply);

private:
    enum class State { Idle, Running, Accepted };

    void upLoadAnswerImg();
    void upload(const Ref<ExamQuestion> &question);
    void onGetUploadBack(ExamQuestion &question, const Value &reply);
    void sendAnswers();
    void onSubmitExamBack(const Value &reply);

    void failWithAlert();
    void endUnaccepted();
    void holdInputForUploads();
    void releaseInput();

    ClassRecord _record;
    QuestionList _questions;
    Callback<> _onAccepted;
    State _state = State::Idle;
    bool _isDeadlineWaiting = false;
    bool _isUploading = false; // and so holding the long lock
};
