// One question of a paper: what the service says of it, its content in both layouts, and the student's answer.
#pragma once

#include "platform/display/Clip.h"

#include <QImage>
#include <QStringList>

#include <optional>

// An option of a choice or true/false question, or a blank of a fill-in question.
struct AnswerOption {
    QString answer_id;      // the option's letter
    QString answer_context; // its text; for a blank, the right text
    bool right_flag = false;
    int flagValue = 0; // `right_flag` as the service sent it: a multiple choice in the review takes any but 0 as right
};

struct ExamQuestion {
    // A legacy paper numbers its types in another way (its 1 is true/false), and they are kept as they come.
    enum class Type { Single = 1, Multiple, FillIn, TrueFalse, Photo };

    // The two answers to a true/false question.
    static constexpr auto kTrue = "正确";
    static constexpr auto kFalse = "错误";
    // Between the blanks of a fill-in answer, wherever the service holds it as one text.
    static constexpr auto kBlankSeparator = "#@#";

    // The whole answer of any type but fill-in; empty when there is none.
    [[nodiscard]] QString answerText() const { return answer.value(0); }
    // Whether the student has chosen, written or photographed anything.
    [[nodiscard]] bool isAnswered() const { return !answer.join(QString()).isEmpty() || !photoBitMapData.isNull(); }

    int index = 0; // the position in the paper, from 0
    int question_id = 0;
    Type question_type{};
    double question_score = 0;
    std::vector<AnswerOption> answers;

    // A legacy question has these in place of a score and options.
    double grade = 0;
    std::optional<QString> answerCorrect;

    QByteArray dataClip;     // phone layout
    QByteArray dataClip_pad; // tablet layout
    // Each is null until it is built, and when its bytes are missing or no clip.
    Ref<Clip> pageClip;    // phone layout, as wide as the screen
    Ref<Clip> pageClip1;   // tablet layout, for the replay's board
    Ref<Clip> pageClipPad; // tablet layout, for the classroom's board

    bool right = true;            // until a marking says otherwise
    bool processed = false;       // it has a recorded explanation
    std::optional<Value> actions; // that recording as the service sent it, once a replay has asked

    // One text for each blank of a fill-in question. For the other types one text: "B", "A,C", `kTrue` or `kFalse`, or
    // the file name of the uploaded photo. Empty without an answer.
    QStringList answer;
    QImage photoBitMapData;
};

using QuestionList = std::vector<Ref<ExamQuestion>>;
