// What the three play controls of the on-demand detail do for a student who is logged in.
#pragma once

#include <optional>

enum class PlayControl { MainButton, Cover, Row };

struct PlayState {
    struct Question {
        int index = 0;
        int id = 0;
    };

    bool needsPaying = false; // the lesson has a price, and the student does not own it
    bool onCatalogue = false; // the tab on show
    std::optional<Question> firstExplained;
    std::optional<Question> shownExplained; // the catalogue's question, if it has an explanation
    std::optional<int> recordedId;          // the question of the first play record: the one that may be tried
};

struct PlayPlan {
    enum class Action {
        Buy,
        PlayAll, // every explained question, from `question` on
        Try,     // `question` alone, and then the offer to buy
        NothingToPlay,
        NotExplained,
        TrialUsed,
    };

    Action action = Action::NothingToPlay;
    PlayState::Question question{};
    bool addsRecord = false;
};

namespace DemandPlayRules {

[[nodiscard]] PlayPlan plan(PlayControl control, const PlayState &state);
[[nodiscard]] bool isMainButtonEnabled(const PlayState &state);

} // namespace DemandPlayRules
