/*
 * Checks how a recorded lesson is replayed: where its actions fall on the time line, what a seek
 * has to redraw, which commands are drawn and which questions are played. Recordings are written
 * as short rows of type, second and clip length, which actionsOf passes through readActions.
 * buildTimeline then sets the timeLineTime of the actions, so it runs before cuesUpTo is asked
 * about a second.
 */
#include "review/ReplayRules.h"

#include "platform/data/Json.h"
#include "support/Loop.h"

#include <gmock/gmock.h>

namespace {

enum { Idle = 0, Chat = 2, Pen = 8, Voice = 11 };

struct Recorded {
    int type;
    double second;
    int length = 0;
};

// Each action's id is its place in the recording.
LessonActions actionsOf(const std::vector<Recorded> &recording) {
    const auto records = Value::list();
    for (const auto &action : recording) {
        records.push(Value::record({{"id", records.size()},
                                    {"actionType", QString::number(action.type)},
                                    {"actionTime", Value::record({{"time", 1.8e12 + action.second * 1000}})}}));
    }
    auto actions = ReplayRules::readActions(records);
    for (auto &action : actions)
        action.onLineTime = recording[action.id].length;
    return actions;
}

} // namespace

// A marker takes off the time since the latest action or clip ended. In "a gap" the clip ends at
// 10 and the marker stands at 50, so 40 go and the stroke at 52 lands on 12. Within a clip this
// turns negative: a marker at 4 under a clip that ends at 10 moves the stroke at 5 to 11.
TEST(ReplayRules, TimelineCountsWholeSecondsWithoutIdleTime) {
    const struct {
        const char *what;
        std::vector<Recorded> recording;
        std::vector<int> seconds; // of all but the idle markers
        int total;
    } cases[] = {
        {"strokes during a clip", {{Voice, 0, 20}, {Pen, 5}, {Pen, 12}}, {0, 5, 12}, 20},
        {"fractions are cut", {{Chat, 0}, {Pen, 2.9}}, {0, 2}, 2},
        {"one moment", {{Pen, 0}, {Voice, 0}}, {0, 0}, 1},
        {"a gap", {{Voice, 0, 10}, {Pen, 3}, {Idle, 50}, {Pen, 52}}, {0, 3, 12}, 12},
        {"two markers cut twice", {{Pen, 0}, {Idle, 10}, {Idle, 10}, {Pen, 25}}, {0, 5}, 5},
        {"a marker within a clip", {{Voice, 0, 10}, {Pen, 1}, {Idle, 4}, {Pen, 5}}, {0, 1, 11}, 11},
        {"a clip goes behind its markers", {{Pen, 0}, {Voice, 30, 5}, {Idle, 10}, {Idle, 15}}, {0, 5}, 10},
    };
    for (const auto &[what, recording, seconds, total] : cases) {
        auto actions = actionsOf(recording);
        EXPECT_EQ(ReplayRules::buildTimeline(actions), total) << what;
        std::erase_if(actions, [](const auto &action) { return action.type == LessonAction::Type::Idle; });
        std::vector<int> placed;
        std::ranges::transform(actions, std::back_inserter(placed), &LessonAction::timeLineTime);
        EXPECT_EQ(placed, seconds) << what;
    }
}

TEST(ReplayRules, SeekRedrawsWhatIsPastAndResumesTheClipUnderWay) {
    auto actions = actionsOf({{Voice, 0, 10}, {Pen, 4}, {Voice, 12}, {Voice, 15, 5}});
    ReplayRules::buildTimeline(actions);
    // An offset says where in its clip to resume. The first clip lasts 10 seconds: at 8 it is
    // still resumed, at 9, with one second left, it is passed over. Clip 2 has no length and is
    // cued like a stroke, without an offset.
    const std::pair<int, const char *> cases[] = {{0, "0+0"}, {4, "0+4 1"}, {8, "0+8 1"},
                                                  {9, "1"},   {13, "1 2"},  {17, "1 2 3+2"}};
    for (const auto &[second, expected] : cases) {
        QStringList cues;
        for (const auto &[action, offset] : ReplayRules::cuesUpTo(actions, second))
            cues << QString::number(action->id) + (offset ? QString("+%1").arg(*offset) : "");
        EXPECT_EQ(cues.join(' '), expected) << second;
    }
}

TEST(ReplayRules, OnlyCommandsThatEndInZeroAreDrawn) {
    const auto commandOf = [](const char *data) {
        return LessonAction::from(Value::record({{"actionData", data}})).command;
    };
    // The closing 0 marks the command as one to draw and is taken off it.
    EXPECT_EQ(Json::text(commandOf(R"(["draw",1,0])")), R"(["draw",1])");
    for (const auto *data : {R"(["draw",1])", R"(["draw",null])", "[]", "0", R"({"0":0})", "[0", ""})
        EXPECT_TRUE(commandOf(data).isUndefined()) << data;
}

TEST(ReplayRules, PlaylistFollowsThePaper) {
    QuestionList paper;
    for (const int id : {3, 5, 7, 9, 10, 12})
        paper.push_back(make<ExamQuestion>(ExamQuestion{.index = int(paper.size()), .question_id = id}));
    // The paper gives the order, not the list. The text "7" matches the number 7, 99 is in no
    // question and falls out, and 12, listed twice, is played twice.
    const auto listed = ReplayRules::playlist(paper, Value::list({12, "7", 99, 12}));
    EXPECT_EQ(listed, (QuestionList{paper[2], paper[5], paper[5]}));
    // Index 5 stands at places 1 and 2, and the first is taken.
    EXPECT_EQ(ReplayRules::startPosition(listed, 5), 1);
    EXPECT_EQ(ReplayRules::startPosition(listed, 2), 0);
    EXPECT_EQ(ReplayRules::startPosition(listed, 1), 1) << "an unlisted question's index is a place in the list";
}
