/*
 * Turns a lesson's recorded actions into a timeline of whole seconds and works out what a replay
 * shows at a given second. A list goes through `readActions`, then `buildTimeline`, which writes
 * `timeLineTime` into the actions, and then `cuesUpTo`, which reads it. Nothing is kept between
 * calls.
 */
#include "review/ReplayRules.h"

#include <algorithm>

using Type = LessonAction::Type;

namespace {

constexpr double kSecond = 1000;
constexpr double kFarthestSecond = 1e9; // keeps a nonsensical time within an int

} // namespace

QuestionList ReplayRules::playlist(const QuestionList &paper, const Value &explainedQuestions) {
    QuestionList listed;
    const auto ids = explainedQuestions.items();
    for (const auto &question : paper) {
        // An id listed twice puts its question in twice, one copy right after the other.
        for (const auto &id : ids) {
            if (id.toText() == QString::number(question->question_id))
                listed.push_back(question);
        }
    }
    return listed;
}

int ReplayRules::startPosition(const QuestionList &playlist, int selectIndex) {
    const auto found = std::ranges::find(playlist, selectIndex, &ExamQuestion::index);
    return found == playlist.end() ? selectIndex : int(found - playlist.begin());
}

LessonActions ReplayRules::readActions(const Value &records) {
    LessonActions actions;
    for (const auto &record : records.items())
        actions.push_back(LessonAction::from(record));
    // One forward pass is enough, since a moved clip is met again at the next place: Clip, Idle,
    // Idle ends as Idle, Idle, Clip.
    for (size_t at = 0; at + 1 < actions.size(); ++at) {
        if (actions[at].type == Type::Clip && actions[at + 1].type == Type::Idle)
            std::swap(actions[at], actions[at + 1]);
    }
    return actions;
}

// Action times are in milliseconds, lengths in seconds. A first clip at 10000 that lasts 5 s keeps
// the lesson busy until 15000; an idle marker at 25000 then cuts 10000, so an action at 27000
// falls on second 7.
int ReplayRules::buildTimeline(LessonActions &actions) {
    const double origin = actions.empty() ? 0 : actions.front().actionTime;
    double busyEnd = origin;
    double cut = 0;
    int total = 1;
    for (auto &action : actions) {
        if (action.type == Type::Idle) {
            cut += action.actionTime - busyEnd;
            continue;
        }
        busyEnd = std::max(busyEnd, action.actionTime + action.onLineTime * kSecond);
        const double second = (action.actionTime - origin - cut) / kSecond;
        action.timeLineTime = Value(std::clamp(second, -kFarthestSecond, kFarthestSecond)).toInt();
        total = std::max(total, action.timeLineTime + action.onLineTime);
    }
    return total;
}

// The cues point into `actions`, which must outlive them unchanged. The early end of the loop
// relies on ascending seconds.
std::vector<ReplayRules::Cue> ReplayRules::cuesUpTo(const LessonActions &actions, int position) {
    std::vector<Cue> cues;
    for (const auto &action : actions) {
        if (action.timeLineTime > position)
            break;
        // An action without length is cued however long ago it came. A clip with a second or less
        // to go is left out: one from 4 to 7 is cued at 5 with offset 1, but not at 6.
        if (action.onLineTime == 0)
            cues.push_back({&action, std::nullopt});
        else if (action.timeLineTime + action.onLineTime > position + 1)
            cues.push_back({&action, position - action.timeLineTime});
    }
    return cues;
}
