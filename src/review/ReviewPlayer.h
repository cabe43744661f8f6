// The landscape screen that plays the recorded explanations of the current paper, one question after another. Once it
// is gone, `ViewManager::Dis` announces its `ModName`.
//
//     ViewManager::AddView(ReviewPlayer::ModName, ReviewPlayer::Options{.lessonId = id, ...}.toParam());
#pragma once

#include "core/shell/View.h"
#include "exams/ExamQuestion.h"

class IndexStrip;
class Playback;
class Scroll;
class Whiteboard;

class ReviewPlayer final : public View {
public:
    static constexpr auto ModName = "ReviewPlayer";
    static constexpr int kNoScore = -1;

    struct Options {
        [[nodiscard]] Value toParam() const;

        int selectIndex = 0; // the position in the paper of the question to begin with
        QString examName;
        Value score = kNoScore;
        int lessonId = 0;
        Value explainedQuestions; // a list of question ids
        Callback<> payFunction;   // makes it a trial, which ends with the offer to buy; runs on consent
    };

    explicit ReviewPlayer(Value param);

    void init() override;
    void entered() override;
    void destory() override;

private:
    void addHeader();
    void addBoard();
    void addQuestionBar();

    void startQuestion(int position);
    void fetchActions(const Ref<ExamQuestion> &question);
    void playActions(const Value &records);
    void onEnd();
    void onDeactivate();
    void onActivate();

    void leave();
    void shutDown();

    QuestionList _playlist;
    int _examIndex = 0;
    Ref<Scroll> _window;
    Ref<Whiteboard> _board;
    Ref<Node> _questionBar;
    Ref<IndexStrip> _numbers;
    Ref<Playback> _playback; // from the entrance until the screen leaves
    bool _resumesOnReturn = false;
};
