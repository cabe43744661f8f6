// Which questions a replay holds, and when each recorded action is due on its timeline of whole seconds.
#pragma once

#include "exams/ExamQuestion.h"
#include "review/LessonAction.h"

namespace ReplayRules {

// The explained questions in the paper's order, each as often as its id is listed. Ids may be numbers or texts.
[[nodiscard]] QuestionList playlist(const QuestionList &paper, const Value &explainedQuestions);
// The place in the playlist of the paper's question `selectIndex`; for one that is not listed, `selectIndex` itself.
[[nodiscard]] int startPosition(const QuestionList &playlist, int selectIndex);

// The service's list, with each clip moved behind the idle markers that follow it directly.
[[nodiscard]] LessonActions readActions(const Value &records);
// Gives each action its second, without the idle time before each marker. Returns the total, which is at least 1.
int buildTimeline(LessonActions &actions);

struct Cue {
    const LessonAction *action = nullptr;
    std::optional<int> offset; // how far into a clip that is under way
};
// What brings an empty board and a silent speaker to this second, in order.
[[nodiscard]] std::vector<Cue> cuesUpTo(const LessonActions &actions, int position);

} // namespace ReplayRules
