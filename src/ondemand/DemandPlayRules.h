// What the three play controls of the on-demand detail do, for a student who is logged in and for a guest.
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

// A guest plays free lessons only; the rest of the detail asks for a login.
enum class GuestPlay {
    LogIn,     // and then the lessons tab
    LogInHere, // and then this lesson's detail
    NothingToPlay,
    PlayRow,     // the play is counted, and the replay opens on its reply
    PlayCounted, // the same, asked again until it is counted, and the count shown
};

namespace DemandPlayRules {

[[nodiscard]] PlayPlan plan(PlayControl control, const PlayState &state);
[[nodiscard]] GuestPlay guestPlan(PlayControl control, bool isFree, bool hasExplained);
[[nodiscard]] bool isMainButtonEnabled(const PlayState &state);

} // namespace DemandPlayRules
